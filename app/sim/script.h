#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sim/stop.h"

namespace sim {

enum class Verb {
  kLaunch,
  kLoad,
  kWait,
  kFrames,
  kTap,
  kPress,
  kMove,
  kRelease,
  kDrag,
  kClick,
  kAnswer,
  kKey,
  kExpectScene,
  kExpectActive,
  kExpectPref,
  kExpectEvent,
  kExpectPicture,
  kExpectHeard,
  kExpectPages,
  kExpectLog,
  kDump,
  kScreenshot,
};

struct Argument {
  std::string text;
  double number = 0;  // for numeric arguments, already checked
};

// One checked line of a script.
struct Command {
  int line = 0;      // 1-based line in the script
  std::string text;  // the line as written, for messages
  Verb verb = Verb::kLaunch;
  std::vector<Argument> args;  // after the command words ("expect pref" takes KEY N)
};

// Checks the whole script before anything runs, so that a mistake on its last line cannot leave
// a half-played run (and half-written preferences) behind.
std::optional<Stop> ParseScript(std::string_view source, std::vector<Command>* commands);

// Splits a line into words: blanks separate them, double quotes group ("Main Camera", with \" and
// \\ inside), and an unquoted word starting with # begins a comment. Null with *error on an
// unterminated quote.
std::optional<std::vector<std::string>> SplitWords(std::string_view line, std::string* error);

}  // namespace sim
