#include "app/sim/scene_screenshots.h"

#include "app/sim/picture_directory.h"
#include "app/sim/session.h"

namespace sim {

namespace {
// Every scene opens with a 1.5 s fade from covered to clear; the picture is taken once it is clear.
constexpr double kMomentAfterLoad = 1.6;
}  // namespace

SceneScreenshots::SceneScreenshots(Session& session, ScreenshotFunction screenshot,
                                   std::filesystem::path directory)
    : session_(session), screenshot_(std::move(screenshot)), directory_(std::move(directory)) {}

std::shared_ptr<SceneScreenshots> SceneScreenshots::Start(Session& session,
                                                          ScreenshotFunction screenshot,
                                                          const std::filesystem::path& directory,
                                                          Stop* stop) {
  if (!OpenPictureDirectory(directory, "screenshots", stop)) return nullptr;
  std::shared_ptr<SceneScreenshots> shots(
      new SceneScreenshots(session, std::move(screenshot), directory));
  // The session's frame watch holds the state too; it outlives whoever started the shots.
  session.AfterEveryFrame([shots] { shots->AfterFrame(); });
  return shots;
}

void SceneScreenshots::AfterFrame() {
  engine::Engine& engine = session_.engine();
  const double now = engine.time().time;
  if (engine.sceneName() != scene_) {
    scene_ = engine.sceneName();
    loadedAt_ = now;
  }
  if (!Owed() || !engine::Time::Reached(now, loadedAt_ + kMomentAfterLoad)) return;
  shot_.insert(scene_);
  if (auto error = screenshot_(engine, directory_ / (scene_ + ".png"))) {
    const std::string line = "screenshot of " + scene_ + " not written: " + *error;
    engine.log().Error(line);
    if (!failure_) failure_ = BadInput(line);
  }
}

void SceneScreenshots::FinishCurrentScene() {
  // Only the scene on show: one that follows by itself is not waited for.
  const std::string scene = scene_;
  while (Owed() && scene_ == scene)
    session_.host().Frame();
}

}  // namespace sim
