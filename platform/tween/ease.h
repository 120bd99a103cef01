#pragma once

#include <cstdint>

namespace engine {

// Shapes of a tween's progress over time. Every family comes in three forms: "in" starts slowly,
// "out" ends slowly (the mirror image of "in"), "in-out" does both, with the turn at the middle.
enum class Ease : uint8_t {
  kLinear,
  kInSine,
  kOutSine,
  kInOutSine,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInQuart,
  kOutQuart,
  kInOutQuart,
  kInQuint,
  kOutQuint,
  kInOutQuint,
  kInExpo,
  kOutExpo,
  kInOutExpo,
  kInCirc,
  kOutCirc,
  kInOutCirc,
  kInBack,
  kOutBack,
  kInOutBack,
  kInElastic,
  kOutElastic,
  kInOutElastic,
  kInBounce,
  kOutBounce,
  kInOutBounce,
};
inline constexpr int kEaseCount = static_cast<int>(Ease::kInOutBounce) + 1;

// How far along the eased motion is at time t (0-1, clamped). Exactly 0 at 0 and exactly 1 at 1
// for every ease, so a tween lands on its end value; back and elastic overshoot in between.
// A value outside the enumeration eases linearly.
float Evaluate(Ease ease, float t);

}  // namespace engine
