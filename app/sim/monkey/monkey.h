#pragma once

#include <cstdint>
#include <optional>

#include "app/sim/json_lines.h"
#include "app/sim/stop.h"

namespace sim {

class Session;

struct MonkeyOptions {
  int64_t events = 0;
  uint64_t seed = 1;
  // Every this many events the next scene of the build is loaded by force, round-robin, so
  // that scenes no random finger would reach are shaken too.
  int64_t eventsPerForcedLoad = 250;
};

// Launches the game and sends it a stream of random input that the seed alone decides: presses,
// drags and releases at random points, taps on objects that take touches, taps at random points,
// the back key and waits, with a forced load of each scene of the build in turn. After every
// event it checks the invariants (app/sim/monkey/invariants.h) and stops at the first that
// breaks, naming the seed and the event (exit 1). At the end it writes one line of counts.
std::optional<Stop> RunMonkey(Session& session, const MonkeyOptions& options, LineWriter& out);

}  // namespace sim
