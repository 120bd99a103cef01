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

// The ease strictly inside (0, 1), by a table of curves; Evaluate is the way in.
float EvaluateCurve(Ease ease, float t);

// How far along the eased motion is at time t (0-1, clamped). Exactly 0 at 0 and exactly 1 at 1
// for every ease, so a tween lands on its end value; back and elastic overshoot in between.
// A value outside the enumeration eases linearly. Inline, with the default ease and linear
// worked out here: the tween step runs it once per tween per frame, and a call through the table
// cost as much as the rest of a move's step.
inline float Evaluate(Ease ease, float t) {
  // Endpoints are pinned rather than computed: cos(pi/2) and friends are not exact in floats.
  if (!(t > 0)) [[unlikely]] {
    return 0;
  }
  if (t >= 1) [[unlikely]] {
    return 1;
  }
  if (ease == Ease::kOutQuad) {
    const float u = 1 - t;  // the same steps as the table's Out<InQuad>, so the same result
    return 1 - u * u;
  }
  if (ease == Ease::kLinear) return t;
  return EvaluateCurve(ease, t);
}

// Evaluate for a t known to be within [0, 1], as the tween step has it in the middle of a loop:
// the same result, with the default ease and linear spared the pinning of the ends, which their
// formulas meet exactly.
inline float EvaluateInside(Ease ease, float t) {
  if (ease == Ease::kOutQuad) {
    const float u = 1 - t;
    return 1 - u * u;
  }
  if (ease == Ease::kLinear) return t;
  return Evaluate(ease, t);
}

}  // namespace engine
