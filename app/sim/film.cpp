#include "app/sim/film.h"

#include <cstdio>
#include <string>

#include "app/sim/picture_directory.h"
#include "app/sim/session.h"

namespace sim {

Film::Film(Session& session, ScreenshotFunction screenshot, std::filesystem::path directory,
           double every)
    : session_(session),
      screenshot_(std::move(screenshot)),
      directory_(std::move(directory)),
      every_(every) {}

std::shared_ptr<Film> Film::Start(Session& session, ScreenshotFunction screenshot,
                                  const std::filesystem::path& directory, double every,
                                  Stop* stop) {
  if (!OpenPictureDirectory(directory, "film frames", stop)) return nullptr;
  std::shared_ptr<Film> film(new Film(session, std::move(screenshot), directory, every));
  session.AfterEveryFrame([film] { film->AfterFrame(); });
  return film;
}

void Film::AfterFrame() {
  // One failure ends the film: a full disk would otherwise be told at every later frame.
  if (failure_) return;
  engine::Engine& engine = session_.engine();
  const double now = engine.time().time;
  if (!engine::Time::Reached(now, static_cast<double>(next_) * every_)) return;
  char name[64];
  std::snprintf(name, sizeof name, "%05ld-%08.3f-", next_, now);
  // A slow frame rate can step over a frame's time: the next is the first one still ahead.
  while (engine::Time::Reached(now, static_cast<double>(next_) * every_))
    ++next_;
  const std::string scene = engine.sceneName().empty() ? "none" : engine.sceneName();
  const std::filesystem::path file = directory_ / (name + scene + ".png");
  if (auto error = screenshot_(engine, file)) {
    const std::string line = "film frame " + file.filename().string() + " not written: " + *error;
    engine.log().Error(line);
    failure_ = BadInput(line);
  }
}

}  // namespace sim
