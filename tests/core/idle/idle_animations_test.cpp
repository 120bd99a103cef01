/*
 * Runs the idle behaviours on a simulated clock and compares each object's scale, angle, position
 * or active state with numbers worked out from their timings. A test builds a fixture, adds the
 * behaviour to a plain object, advances frames and reads the object back. Longer checks go through
 * RunUntil, which aims at absolute times, so the rounding of one run to whole frames does not pile
 * up on the next. The tolerances allow for a sample that falls on a frame and not exactly on a
 * turning point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/idle/auto_off.h"
#include "core/idle/hint_animation.h"
#include "core/idle/idle_breath.h"
#include "core/idle/popup.h"
#include "core/idle/shakers.h"
#include "core/idle/spin.h"
#include "tests/kit/fixture.h"

namespace {

using engine::GameObject;

// Runs until the given game time since the fixture started (frames of 1/60 s).
void RunUntil(kit::Fixture& f, double seconds) {
  f.RunFor(seconds - f.engine().time().time);
}

template <class Breath>
void ExpectBreathing(bool l1, bool l2, bool l3, bool l4, float peak, float low) {
  kit::Fixture f;
  GameObject& o = f.Object("Button");
  auto& breath = o.AddComponent<Breath>();
  breath.is_level_1 = l1;
  breath.is_level_2 = l2;
  breath.is_level_3 = l3;
  breath.is_level_4 = l4;
  // Swell over 3 s, settle over 2.5 s, swell over 3 s, shrink over 4 s: 12.5 s a cycle.
  const struct {
    double at;
    // The last two marks lie in the second cycle, 12.5 + 3 = 15.5 and 2 × 12.5 = 25, so a breath
    // that stops or drifts after one round fails.
    float scale;
  } marks[] = {{3, peak}, {5.5, 1}, {8.5, peak}, {12.5, low}, {15.5, peak}, {25, low}};
  for (const auto& mark : marks) {
    RunUntil(f, mark.at);
    EXPECT_NEAR(o.localScale.x, mark.scale, 1e-3) << "at " << mark.at << " s";
    EXPECT_NEAR(o.localScale.y, mark.scale, 1e-3) << "at " << mark.at << " s";
  }
  EXPECT_NEAR(o.localScale.z, 0, 1e-6);  // every step aims at z = 0
}

TEST(IdleBreath, EachLevelSwellsAndShrinksInCyclesOfTwelveAndAHalfSeconds) {
  // With no flag set there is still a breath, the smallest one, of 1 % either way.
  ExpectBreathing<My_IdleBreath>(false, false, false, false, 1.01f, 0.99f);
  ExpectBreathing<My_IdleBreath>(true, false, false, false, 1.025f, 0.98f);
  ExpectBreathing<My_IdleBreath>(false, true, false, true, 1.05f, 0.95f);  // the first flag wins
  ExpectBreathing<My_IdleBreath>(false, false, true, false, 1.1f, 0.9f);
  ExpectBreathing<unicorn::My_IdleBreathUnicorn>(false, false, false, true, 1.2f, 0.8f);
}

TEST(IdleBreath, ALevelChangedWhileBreathingTakesEffectAtTheNextCycle) {
  kit::Fixture f;
  GameObject& o = f.Object("Button");
  auto& breath = o.AddComponent<My_IdleBreath>();
  // One second is inside the first swell, so that cycle keeps its peak of 1.01. The second cycle
  // begins at 12.5 s and reaches the new peak 3 s later.
  f.RunFor(1);
  breath.is_level_4 = true;
  RunUntil(f, 3);
  EXPECT_NEAR(o.localScale.x, 1.01f, 1e-3);
  RunUntil(f, 15.5);
  EXPECT_NEAR(o.localScale.x, 1.2f, 1e-3);
}

TEST(MyPopup, PulsesAroundItsOwnScaleOnlyWhenToldTo) {
  for (const bool own : {true, false}) {
    kit::Fixture f;
    GameObject& o = f.Object("Star").Scale(2);
    auto& popup = o.AddComponent<My_Popup>();
    popup.consider_own_scale = own;
    popup.time = 0.5f;
    // The pulse adds a tenth to the rest scale: 2 × 1.1 = 2.2 when the object's own scale counts,
    // otherwise 1.1 around 1, although the object began at 2.
    const float peak = own ? 2.2f : 1.1f, rest = own ? 2.0f : 1.0f;
    for (const double at : {0.5, 1.0, 1.5, 2.0}) {
      RunUntil(f, at);
      // A half pulse takes 0.5 s, so the remainder is 0.5 at the peaks and 0 at the rests; 0.25
      // merely separates the two.
      const float want = std::fmod(at, 1.0) > 0.25 ? peak : rest;
      EXPECT_NEAR(o.localScale.x, want, 5e-3) << (own ? "own" : "plain") << " at " << at;
    }
    EXPECT_FLOAT_EQ(popup.org_scale_value, 2);
  }
}

TEST(AutoOff, HidesTwoRealSecondsAfterEachShowingEvenWhenTheGameIsStopped) {
  kit::Fixture f;
  GameObject& message = f.Object("WellDone");
  message.AddComponent<autoOff>();
  f.engine().time().timeScale = 0;
  // Frames are counted because game time stands still: 118 are 1.97 s and 121 are 2.02 s, one on
  // each side of the wait.
  f.Frames(118);
  EXPECT_TRUE(message.activeSelf());
  f.Frames(3);
  EXPECT_FALSE(message.activeSelf());

  message.SetActive(true);
  f.Frames(60);
  message.SetActive(false);  // the wait is dropped with the object's routines
  message.SetActive(true);
  // By now 160 frames, 2.67 s, have passed since the message came back, so a surviving old wait
  // would have hidden it. The new wait has had 1.67 s.
  f.Frames(100);
  EXPECT_TRUE(message.activeSelf()) << "a new showing waits the full 2 s again";
  f.Frames(25);
  EXPECT_FALSE(message.activeSelf());
}

TEST(HintAnimation, AHintHidesItselfAtTheEndOfItsClipAndAgainWhenShownAgain) {
  for (const idle::Mode mode : {idle::Mode::kPizza, idle::Mode::kCake}) {
    kit::Fixture f;
    GameObject& hand = f.Object("HandInd").At(0, 5);
    idle::AddHintAnimation(hand, 2, mode);
    f.RunFor(1);
    EXPECT_TRUE(hand.activeSelf());
    EXPECT_NE(hand.localPosition.y, 5) << "it moves while it shows";
    f.RunFor(1.05);
    EXPECT_FALSE(hand.activeSelf());
    hand.SetActive(true);
    f.RunFor(1.5);
    EXPECT_TRUE(hand.activeSelf());
    f.RunFor(0.6);
    EXPECT_FALSE(hand.activeSelf());
  }
}

TEST(Spinning, TurntableAndSpinKeepTurningAtTheirSpeeds) {
  kit::Fixture f;
  GameObject& coin = f.Object("Coin");
  coin.localEulerAngles = {0, 30, 5};
  coin.AddComponent<Rotate>();
  GameObject& star = f.Object("Star");
  star.AddComponent<unicorn::DoTweenRotationUnicorn>();
  f.Frame();
  const float starStart = star.localEulerAngles.z;
  f.RunFor(2);
  // Two seconds at 100 degrees a second add 200. The frame run before them can add another 1.67,
  // which the tolerance of 2 takes in.
  EXPECT_NEAR(coin.localEulerAngles.y, 30 + 200, 2);
  EXPECT_NEAR(coin.localEulerAngles.z, 5, 1e-6);
  // 50 degrees a second, whichever way round it turns.
  const float turned = std::fmod(std::fabs(star.localEulerAngles.z - starStart), 360.0f);
  // The difference may come out as 100 or as 260, depending on direction and wrap; the smaller of
  // it and its complement is 100 in both cases.
  EXPECT_NEAR(std::min(turned, 360 - turned), 100, 2);
  // Growing to 1.2 at one unit a second and back: 0.2 s each way.
  EXPECT_GE(star.localScale.x, 1 - 1e-3);
  EXPECT_LE(star.localScale.x, 1.2 + 1e-3);
}

TEST(Shakers, KeepShakingAndStayNearTheirRest) {
  kit::Fixture f;
  GameObject& jelly = f.Object("Jelly");
  jelly.AddComponent<My_Shaker>();
  GameObject& phone = f.Object("Phone");
  phone.AddComponent<My_RotationShaker>();
  float largest = 0;
  bool jellyMovedAfterFirstShake = false;
  for (int frame = 0; frame < 8 * 60; ++frame) {
    f.Frame();
    // Brings the angle into −180 to 180, so that a small swing below zero does not read as a large
    // one: 350 gives 890 mod 360 = 170, less 180 is −10.
    float z = std::fmod(phone.localEulerAngles.z + 540.0f, 360.0f) - 180.0f;
    largest = std::max(largest, std::fabs(z));
    if (frame > 5 * 60 + 10 && std::fabs(jelly.localScale.x - 1) > 1e-4)
      jellyMovedAfterFirstShake = true;
    EXPECT_LE(std::fabs(jelly.localScale.x - 1), 0.075f + 1e-3);
  }
  EXPECT_TRUE(jellyMovedAfterFirstShake) << "the jelly shake starts again after 5 s";
  // The lower limit is needed too, since a phone that never moved would pass the upper one.
  EXPECT_GT(largest, 3);
  EXPECT_LE(largest, 10 + 1e-3);
}

}  // namespace
