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
  // One choice per round (--pizza 6,0): round i takes entry i, and the last entry goes on for
  // the rounds after it. Empty: the game's first card.
  std::vector<int> pizza, shape, cake;
  std::optional<int> rounds;

  // The choice for a round counted from 0; none when the option was not given.
  std::optional<int> PizzaFor(int round) const { return ForRound(pizza, round); }
  std::optional<int> ShapeFor(int round) const { return ForRound(shape, round); }
  std::optional<int> CakeFor(int round) const { return ForRound(cake, round); }

 private:
  static std::optional<int> ForRound(const std::vector<int>& choices, int round);
};

// The command line of kitchen-sim, checked.
struct Options {
  std::optional<std::filesystem::path> prefsDirectory;   // none: preferences in memory only
  std::optional<std::filesystem::path> assetsDirectory;  // none: the build's own assets
  std::optional<std::filesystem::path> screenshotDirectory;
  // A picture every filmEvery seconds of game time, into this directory.
  std::optional<std::filesystem::path> filmDirectory;
  std::optional<double> filmEvery;
  int framesPerSecond = 60;
  uint64_t seed = 1;
  bool offline = false;
  // None: the game's own setting.
  std::optional<bool> parentsGate;
  // The simulated ad provider: whether loads find an ad, and how long (game seconds) they take.
  bool adFill = true;
  double adLatency = 0.5;

  bool printEvents = false;
  bool printScenes = false;
  bool printLog = false;
  bool printInput = false;
  bool printPrefs = false;
  // After the run, what each scene's frames cost ({"profile":…} lines).
  bool profile = false;
  // With it, every frame's times too ({"frames":…} lines), for comparing runs frame by frame.
  bool profileFrames = false;
  // The run told in sentences instead of JSON lines.
  bool narrate = false;

  // What to run; at most one of these.
  std::optional<std::string> scriptFile;  // "-" is standard input
  std::optional<AutoplayOptions> autoplay;
  std::optional<int64_t> runFrames;
  std::optional<double> runSeconds;
  std::optional<int64_t> monkeyEvents;  // random input, as many events as this

  bool help = false;
};

// Reads the arguments after the program name. On a problem returns what to tell the user.
std::optional<Stop> ParseCommandLine(const std::vector<std::string>& args, Options* options);

// The text --help prints.
std::string_view UsageText();

}  // namespace sim
