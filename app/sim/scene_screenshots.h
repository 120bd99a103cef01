#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/sim/script_runner.h"
#include "app/sim/stop.h"

namespace sim {

class Session;

// --screenshot DIR: a PNG of each scene a moment (1.6 s of game time, past its opening fade)
// after it loads, named after the scene. A scene entered again is not shot again.
class SceneScreenshots {
 public:
  // Starts watching the session's frames. Null with *stop set when the directory cannot be made.
  static std::shared_ptr<SceneScreenshots> Start(Session& session, ScreenshotFunction screenshot,
                                                 const std::filesystem::path& directory,
                                                 Stop* stop);

  // Runs frames until the scene on show has had its picture, if it is still owed one: autoplay
  // stops the moment it reaches its goal scene, which would otherwise never be shot.
  void FinishCurrentScene();

  // The first picture that could not be written, as the line that ends the run: a run that
  // was asked for pictures and made none is not a success.
  const std::optional<Stop>& failure() const { return failure_; }

 private:
  SceneScreenshots(Session& session, ScreenshotFunction screenshot,
                   std::filesystem::path directory);
  void AfterFrame();
  bool Owed() const { return !scene_.empty() && !shot_.contains(scene_); }

  Session& session_;
  ScreenshotFunction screenshot_;
  std::filesystem::path directory_;
  std::string scene_;
  double loadedAt_ = 0;
  std::set<std::string> shot_;
  std::optional<Stop> failure_;
};

}  // namespace sim
