/*
 * Maps a tween's linear progress to eased progress through a table of stateless function pointers.
 * The Out and InOut templates wrap an in-curve at compile time, so their results fit the same
 * table. EvaluateCurve picks the entry by the enum's value and leaves pinning the ends to its
 * inline caller.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>

#include "platform/objects/math.h"

namespace engine {

namespace {

// Each family is written once, as its "in" form; "out" and "in-out" are derived from it so that
// the three can never disagree.
constexpr float kBackOvershoot = 1.70158f;

float InSine(float t) {
  return 1 - std::cos(t * kPi / 2);
}
float InQuad(float t) {
  return t * t;
}
float InCubic(float t) {
  return t * t * t;
}
float InQuart(float t) {
  return t * t * t * t;
}
float InQuint(float t) {
  return t * t * t * t * t;
}
// exp2(-10) is about 0.001 rather than 0, so the start is pinned.
float InExpo(float t) {
  return t <= 0 ? 0 : std::exp2(10 * t - 10);
}
float InCirc(float t) {
  return 1 - std::sqrt(1 - t * t);
}
// Negative until t reaches about 0.63: 0.2 gives about -0.046.
float InBack(float t) {
  return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
float InElastic(float t) {
  if (t <= 0 || t >= 1) return t;
  return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
}
// Arcs of one parabola that meet at 1: the first gets there at t = 1/d, as n equals d * d, and the
// later ones dip to 0.75, 0.9375 and 0.984375.
float OutBounceShape(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) {
  return 1 - OutBounceShape(1 - t);
}

using Curve = float (*)(float);

float Linear(float t) {
  return t;
}
template <Curve In>
float Out(float t) {
  return 1 - In(1 - t);
}
// The second half is the first turned round: with InQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
template <Curve In>
float InOut(float t) {
  return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

// In the order of the enumeration: linear, then in/out/in-out of each family.
// clang-format off
constexpr std::array<Curve, kEaseCount> kCurves = {
    Linear,
    InSine,    Out<InSine>,    InOut<InSine>,
    InQuad,    Out<InQuad>,    InOut<InQuad>,
    InCubic,   Out<InCubic>,   InOut<InCubic>,
    InQuart,   Out<InQuart>,   InOut<InQuart>,
    InQuint,   Out<InQuint>,   InOut<InQuint>,
    InExpo,    Out<InExpo>,    InOut<InExpo>,
    InCirc,    Out<InCirc>,    InOut<InCirc>,
    InBack,    Out<InBack>,    InOut<InBack>,
    InElastic, Out<InElastic>, InOut<InElastic>,
    InBounce,  Out<InBounce>,  InOut<InBounce>,
};
// clang-format on

}  // namespace

float EvaluateCurve(Ease ease, float t) {
  const auto index = static_cast<size_t>(ease);
  return index < kCurves.size() ? kCurves[index](t) : t;
}

}  // namespace engine
