#pragma once

#include <optional>

#include "app/sim/options.h"
#include "app/sim/stop.h"

namespace sim {

class Session;

// Plays the game from launch as a child would: it looks at the loaded scene, waits for what a
// child would wait for, and presses, drags and releases at objects' screen positions through
// the host's input path. It never calls a component. Ends when every goal scene of the mode has
// been reached (per round); stops with a message naming the scene when 60 s of game time pass
// without progress (a scene load, an analytics event or a new step of play).
std::optional<Stop> RunAutoplay(Session& session, const AutoplayOptions& options);

}  // namespace sim
