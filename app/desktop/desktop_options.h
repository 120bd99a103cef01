#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// What the kitchen program was asked to do on its command line.
struct DesktopOptions {
  // Quit after this many drawn frames; 0 runs until the window is closed.
  int frames = 0;
  // Write the last drawn frame here before quitting.
  std::optional<std::filesystem::path> screenshot;
  // Saved preferences, analytics and the log file; default: the user's data directory.
  std::optional<std::filesystem::path> prefs;
  // Pictures and font; default: the ones this build made.
  std::optional<std::filesystem::path> assets;
  // The game sees no internet connection (the simulated ads then find none).
  bool offline = false;
  // Simulated ads (full-screen cards) for developers and tests; without it no ad is ever found.
  bool simulatedAds = false;
  // Log lines go to standard error as well as to the log file.
  bool logToTerminal = false;
  // Each drawn frame's time, and the scene it drew, written to this file when the program ends.
  std::optional<std::filesystem::path> frameTimes;
  // Loads every scene of the build in turn, each for this many seconds, then quits: a way to time
  // every scene's load in the window.
  double visitEveryScene = 0;
  bool help = false;
};

// Parses the arguments after the program name. False with a one-line *error for anything it does
// not understand.
bool ParseDesktopOptions(const std::vector<std::string>& args, DesktopOptions* options,
                         std::string* error);

std::string DesktopUsage();

}  // namespace desktop
