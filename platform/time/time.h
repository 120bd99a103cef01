#pragma once

#include <cstdint>

namespace engine {

// Frame clock. Game time is scaled by timeScale; real time is not. The first frame runs at time
// 0 with a zero duration so that a scene loaded at launch starts at 0.
struct Time {
  static constexpr double kFixedStep = 0.02;
  // Tolerance for "has this much time passed": frame durations such as 1/60 do not add up to
  // round numbers in binary, and a wait of 5 s must end on frame 300 at 60 frames per second.
  static constexpr double kEpsilon = 1e-6;

  double time = 0;          // game time since launch
  double unscaledTime = 0;  // real time since launch
  float deltaTime = 0;      // this frame's game duration (the fixed step inside fixed steps)
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  int64_t frameCount = 0;  // frames completed before this one
  bool inFixedStep = false;
  double fixedTime = 0;  // game time of the last fixed step

  static bool Reached(double now, double target) { return now + kEpsilon >= target; }
};

}  // namespace engine
