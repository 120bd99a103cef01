#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sim/stop.h"

namespace sim {

struct AutoplayOptions {
  enum class Mode { kPizza, kCake, kAll };
  Mode mode = Mode::kAll;
  std::optional<int> pizza, shape, cake, rounds;
};

// The command line of kitchen-sim, checked.
struct Options {
  std::optional<std::filesystem::path> prefsDirectory;   // none: preferences in memory only
  std::optional<std::filesystem::path> assetsDirectory;  // none: the build's own assets
  std::optional<std::filesystem::path> screenshotDirectory;
  int framesPerSecond = 60;
  uint64_t seed = 1;
  bool offline = false;

  bool printEvents = false;
  bool printScenes = false;
  bool printLog = false;
  bool printInput = false;
  bool printPrefs = false;
  // The run told in sentences instead of JSON lines.
  bool narrate = false;

  // What to run; at most one of these.
  std::optional<std::string> scriptFile;  // "-" is standard input
  std::optional<AutoplayOptions> autoplay;
  std::optional<int64_t> runFrames;
  std::optional<double> runSeconds;

  bool help = false;
};

// Reads the arguments after the program name. On a problem returns what to tell the user.
std::optional<Stop> ParseCommandLine(const std::vector<std::string>& args, Options* options);

// The text --help prints.
std::string_view UsageText();

}  // namespace sim
