#pragma once

#include <cstdint>

#include "platform/objects/math.h"

namespace engine {

// The shape of a shake: a run of waypoints, each roughly opposite the one before with its
// direction jittered by up to `randomness` degrees, joined by straight lines. A planar shake
// moves in x and y; a linear one only in x. The same seed gives the same shake.
struct ShakeShape {
  uint64_t seed = 0;
  int steps = 2;          // waypoints from start to end, at most INT16_MAX; see ShakeSteps
  float randomness = 90;  // degrees, 0-180
  bool fadeOut = true;    // waypoints shrink linearly towards the end
  bool planar = true;
};

// Steps of a shake of this vibrato (direction changes per second) and duration: at least two,
// so that there is a waypoint between the ends, and at most INT16_MAX.
int ShakeSteps(int vibrato, float duration);

// The step a shake was last evaluated in, with the directions of its two waypoints. A shake
// stays in one step for several frames, so keeping these spares hashing every frame.
// Plain data, so that it can share storage in a tween record.
struct ShakeStep {
  int16_t step;  // -1: none yet
  uint8_t first, second;
  static constexpr ShakeStep None() { return {-1, 0, 0}; }
};

// Offset from the start value at progress p (0-1). Exactly zero at 0 and at 1, so a shake ends
// where it began. `last` is the caller's cache for this shake; the result does not depend on it.
Vec3 ShakeOffset(const ShakeShape& shape, Vec3 strength, float p, ShakeStep& last);

}  // namespace engine
