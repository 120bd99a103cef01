#pragma once

#include <filesystem>
#include <optional>

#include "app/sim/script_runner.h"
#include "app/sim/stop.h"

namespace sim {

class Session;

// --screenshot DIR: a PNG of each scene a moment (1.6 s of game time, past its opening fade)
// after it loads, named after the scene. A scene entered again is not shot again. Refuses a
// directory that cannot be made.
std::optional<Stop> ShootEachScene(Session& session, ScreenshotFunction screenshot,
                                   const std::filesystem::path& directory);

}  // namespace sim
