#include "app/sim/scene_screenshots.h"

#include <memory>
#include <set>
#include <string>
#include <system_error>

#include "app/sim/session.h"

namespace sim {

namespace {
// Every scene opens with a 1.5 s fade from covered to clear; the picture is taken once it is clear.
constexpr double kMomentAfterLoad = 1.6;
}  // namespace

std::optional<Stop> ShootEachScene(Session& session, ScreenshotFunction screenshot,
                                   const std::filesystem::path& directory) {
  std::error_code failure;
  std::filesystem::create_directories(directory, failure);
  if (failure || !std::filesystem::is_directory(directory)) {
    return BadInput("cannot make the screenshot directory " + directory.string() +
                    (failure ? ": " + failure.message() : ""));
  }
  struct State {
    std::string scene;
    double loadedAt = 0;
    std::set<std::string> shot;
  };
  auto state = std::make_shared<State>();
  session.AfterEveryFrame([state, &session, screenshot = std::move(screenshot), directory] {
    engine::Engine& engine = session.engine();
    const double now = engine.time().time;
    if (engine.sceneName() != state->scene) {
      state->scene = engine.sceneName();
      state->loadedAt = now;
    }
    if (state->scene.empty() || state->shot.contains(state->scene) ||
        !engine::Time::Reached(now, state->loadedAt + kMomentAfterLoad)) {
      return;
    }
    state->shot.insert(state->scene);
    if (auto error = screenshot(engine, directory / (state->scene + ".png"))) {
      engine.log().Error("screenshot of " + state->scene + " not written: " + *error);
    }
  });
  return std::nullopt;
}

}  // namespace sim
