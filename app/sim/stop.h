#pragma once

#include <string>

namespace sim {

// Exit statuses of kitchen-sim.
inline constexpr int kExitOk = 0;
inline constexpr int kExitExpectationFailed = 1;
inline constexpr int kExitBadInput = 2;
// The simulator itself failed (an exception escaped the game or the engine).
inline constexpr int kExitInternalError = 3;

// Why a run ends early: the exit status and a one-line message, which the caller prints to
// standard error after "kitchen-sim: ".
struct Stop {
  int status = kExitBadInput;
  std::string message;
};

inline Stop BadInput(std::string message) {
  return {kExitBadInput, std::move(message)};
}

}  // namespace sim
