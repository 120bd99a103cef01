#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/sim/script_runner.h"
#include "platform/scene/build_list.h"

namespace sim {

struct Streams {
  std::istream& in;   // the script, with --script -
  std::ostream& out;  // JSON lines
  std::ostream& err;  // one-line messages
};

// What a host build adds to the simulator. Empty parts make their features refuse to run.
struct Plugins {
  ScreenshotFunction screenshot;
  // Why standard input cannot be read as a script (closed, a directory), when it cannot; the
  // program checks its file descriptor, which a stream cannot tell.
  std::function<std::optional<std::string>()> inputProblem;
};

// kitchen-sim: runs the game's build list as the command line (the arguments after the program
// name) says, and returns the exit status. Never throws.
int RunSimulator(const std::vector<std::string>& args, Streams streams, Plugins plugins = {});

// The same over any build list, for tests that need a scene of their own.
int RunSimulator(const std::vector<std::string>& args, engine::BuildList builds, Streams streams,
                 Plugins plugins = {});

}  // namespace sim
