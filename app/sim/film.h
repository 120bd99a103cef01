#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/sim/script_runner.h"
#include "app/sim/stop.h"

namespace sim {

class Session;

// --film DIR: a picture of the screen every --film-every seconds of game time, from launch to
// the end of the run, whatever drives it (a script, autoplay, the monkey), so that any moment
// of a run can be looked at and not only each scene's first picture. The frames are numbered
// in order and carry their game time and scene: DIR/00042-0021.000-4BakingPizza.png.
class Film {
 public:
  static constexpr double kDefaultEvery = 0.5;

  // Starts watching the session's frames. Null with *stop set when the directory cannot be made.
  static std::shared_ptr<Film> Start(Session& session, ScreenshotFunction screenshot,
                                     const std::filesystem::path& directory, double every,
                                     Stop* stop);

  // The first frame that could not be written, as the line that ends the run.
  const std::optional<Stop>& failure() const { return failure_; }

 private:
  Film(Session& session, ScreenshotFunction screenshot, std::filesystem::path directory,
       double every);
  void AfterFrame();

  Session& session_;
  ScreenshotFunction screenshot_;
  std::filesystem::path directory_;
  double every_;
  // Counted in frames of the film rather than added up in seconds, so that the thousandth frame
  // is as exactly on its time as the first.
  long next_ = 0;
  std::optional<Stop> failure_;
};

}  // namespace sim
