#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using engine::Ease;
using engine::Evaluate;

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
  for (int i = 0; i < engine::kEaseCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_EQ(Evaluate(ease, 0), 0.0f) << "ease " << i;
    EXPECT_EQ(Evaluate(ease, 1), 1.0f) << "ease " << i;
    // Out of range is clamped, so a tween that overruns its time cannot overshoot its end.
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << "ease " << i;
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << "ease " << i;
    EXPECT_EQ(Evaluate(ease, NAN), 0.0f) << "ease " << i;
  }
}

TEST(Ease, KnownPointsOfTheCurves) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  const Case cases[] = {
      {Ease::kLinear, 0.3f, 0.3f},
      {Ease::kInQuad, 0.5f, 0.25f},
      {Ease::kOutQuad, 0.5f, 0.75f},
      {Ease::kInOutQuad, 0.25f, 0.125f},
      {Ease::kInOutQuad, 0.75f, 0.875f},
      {Ease::kInCubic, 0.5f, 0.125f},
      {Ease::kOutCubic, 0.5f, 0.875f},
      {Ease::kInQuart, 0.5f, 0.0625f},
      {Ease::kOutQuint, 0.5f, 0.96875f},
      {Ease::kInSine, 0.5f, 1 - std::sqrt(0.5f)},
      {Ease::kOutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::kInExpo, 0.5f, 0.03125f},
      {Ease::kOutExpo, 0.5f, 0.96875f},
      {Ease::kInCirc, 0.5f, 1 - std::sqrt(0.75f)},
      // Back overshoots by the classic 1.70158: it dips below 0 going in, above 1 coming out.
      {Ease::kInBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
      {Ease::kOutBack, 0.5f, 1 - (2.70158f * 0.125f - 1.70158f * 0.25f)},
      {Ease::kInElastic, 0.5f, -0.015625f},
      {Ease::kOutBounce, 0.5f, 0.765625f},
      {Ease::kOutBounce, 1 / 2.75f, 1.0f},  // the first landing
      {Ease::kInBounce, 0.5f, 0.234375f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f)
        << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(Ease, InOutFormsTurnAtTheMiddleAndAreSymmetric) {
  for (int i = 1; i < engine::kEaseCount; i += 3) {
    const auto inOut = static_cast<Ease>(i + 2);
    EXPECT_NEAR(Evaluate(inOut, 0.5f), 0.5f, 1e-6f) << "ease " << i + 2;
    EXPECT_NEAR(Evaluate(inOut, 0.2f), 1 - Evaluate(inOut, 0.8f), 1e-5f) << "ease " << i + 2;
  }
}

// The tween step's form for a t it knows to be within [0, 1] must agree with Evaluate to the bit
// (zero's sign included), ends and the floats next to them most of all.
TEST(Ease, TheFormForATWithinRangeAgreesToTheBit) {
  std::vector<float> ts = {0, 1, std::nextafter(0.0f, 1.0f), std::nextafter(1.0f, 0.0f), 0.5f};
  for (int i = 1; i < 1000; ++i)
    ts.push_back(static_cast<float>(i) / 1000);
  for (int i = 0; i <= engine::kEaseCount; ++i) {  // one past the end: the linear fallback
    const auto ease = static_cast<Ease>(i);
    for (const float t : ts) {
      const float inside = engine::EvaluateInside(ease, t), full = Evaluate(ease, t);
      EXPECT_EQ(std::bit_cast<uint32_t>(inside), std::bit_cast<uint32_t>(full))
          << "ease " << i << " at " << t;
    }
  }
}

TEST(Ease, UnknownValueEasesLinearly) {
  EXPECT_EQ(Evaluate(static_cast<Ease>(200), 0.3f), 0.3f);
}

}  // namespace
