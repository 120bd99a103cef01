/*
 * Checks where tweens put their targets: exact end values, world moves under a parent, jump arcs,
 * rotation paths, shakes and clamped picture values. The tests start tweens through the manager of
 * a fresh fixture, step whole frames and read the object's fields back. Frames last a sixtieth of
 * a second, so a tween of half a second ends on frame 30. End values are mostly compared exactly,
 * while values on the way and world coordinates get a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/tween/tween_manager.h"
#include "tests/kit/fixture.h"

namespace {

using engine::Ease;
using engine::RotateMode;
using engine::TweenHandle;
using engine::TweenManager;
using kit::GameObject;
using kit::Vec3;

// Every kind of tween, on a fresh object: it must land exactly on its end value on frame
// ceil(duration * 60), not a frame before, and complete on that frame.
TEST(TweenKinds, EveryKindLandsExactlyOnItsEndValueOnItsLastFrame) {
  // One loop can check every kind because start hides how the tween is made and read turns
  // whatever it changes into a Vec3. Single numbers such as alpha go into x, with y and z left at
  // zero.
  struct Case {
    std::string name;
    std::function<TweenHandle(TweenManager&, GameObject&, float)> start;
    std::function<Vec3(const GameObject&)> read;
    Vec3 expected;
  };
  auto local = [](const GameObject& o) { return o.localPosition; };
  auto alpha = [](const GameObject& o) {
    return Vec3{o.GetComponent<engine::Image>()->color.a, 0, 0};
  };
  auto fill = [](const GameObject& o) {
    return Vec3{o.GetComponent<engine::Image>()->fillAmount, 0, 0};
  };
  // Declared outside the fixtures because both the setter and the reader of the value case hold a
  // reference to it.
  Vec3 value;  // written by the value tween's setter
  // Each object starts at (0.25, 0.5, 0), so the expected values of the single axis moves also
  // show that the other two coordinates are left alone: "move x" ends at (4.1, 0.5, 0).
  const Case cases[] = {
      {"scale",
       [](TweenManager& t, GameObject& o, float d) {
         return t.Scale(o, {2.3f, 0.7f, 1}, d);
       },
       [](const GameObject& o) { return o.localScale; },
       {2.3f, 0.7f, 1}},
      {"uniform scale",
       [](TweenManager& t, GameObject& o, float d) { return t.Scale(o, 0.3f, d); },
       [](const GameObject& o) { return o.localScale; },
       {0.3f, 0.3f, 0.3f}},
      {"move",
       [](TweenManager& t, GameObject& o, float d) {
         return t.Move(o, {1.3f, -2.7f, 0.1f}, d);
       },
       local,
       {1.3f, -2.7f, 0.1f}},
      {"move x",
       [](TweenManager& t, GameObject& o, float d) { return t.MoveX(o, 4.1f, d); },
       local,
       {4.1f, 0.5f, 0}},
      {"move y",
       [](TweenManager& t, GameObject& o, float d) { return t.MoveY(o, -3.3f, d); },
       local,
       {0.25f, -3.3f, 0}},
      {"move z",
       [](TweenManager& t, GameObject& o, float d) { return t.MoveZ(o, 2, d); },
       local,
       {0.25f, 0.5f, 2}},
      {"local move",
       [](TweenManager& t, GameObject& o, float d) {
         return t.LocalMove(o, {7.7f, 1.1f, 0}, d);
       },
       local,
       {7.7f, 1.1f, 0}},
      {"local move x",
       [](TweenManager& t, GameObject& o, float d) { return t.LocalMoveX(o, -1.9f, d); },
       local,
       {-1.9f, 0.5f, 0}},
      {"local move y",
       [](TweenManager& t, GameObject& o, float d) { return t.LocalMoveY(o, 9.1f, d); },
       local,
       {0.25f, 9.1f, 0}},
      {"jump",
       [](TweenManager& t, GameObject& o, float d) {
         // Height 2 and three jumps: the last arc must add nothing at the end, or y would miss
         // 1.7.
         return t.Jump(o, {3.1f, 1.7f, 0}, 2, 3, d);
       },
       local,
       {3.1f, 1.7f, 0}},
      {"rotate",
       [](TweenManager& t, GameObject& o, float d) {
         return t.Rotate(o, {0, 0, 123.4f}, d);
       },
       [](const GameObject& o) { return o.localEulerAngles; },
       {0, 0, 123.4f}},
      {"local rotate",
       [](TweenManager& t, GameObject& o, float d) {
         // The angle must be stored as it was asked for. The same direction written as 284.5 would
         // fail the comparison.
         return t.LocalRotate(o, {10, 20, -75.5f}, d);
       },
       [](const GameObject& o) { return o.localEulerAngles; },
       {10, 20, -75.5f}},
      {"fade",
       [](TweenManager& t, GameObject& o, float d) {
         return t.Fade(*o.GetComponent<engine::Image>(), 0.35f, d);
       },
       alpha,
       {0.35f, 0, 0}},
      {"fill",
       [](TweenManager& t, GameObject& o, float d) {
         return t.Fill(*o.GetComponent<engine::Image>(), 0.1f, d);
       },
       fill,
       {0.1f, 0, 0}},
      {"value",
       [&value](TweenManager& t, GameObject& o, float d) {
         // This tween changes no field of the object, which only serves as its owner; the values
         // go out through the setter.
         return t.Value(o, Vec3{1, 2, 3}, Vec3{-4.4f, 5.5f, 0.3f}, d,
                        [&value](Vec3 v) { value = v; });
       },
       [&value](const GameObject&) { return value; },
       {-4.4f, 5.5f, 0.3f}},
  };
  // The last two eases leave the range from 0 to 1 on their way, so they would show an end value
  // that had not settled.
  for (const Ease ease : {Ease::kOutQuad, Ease::kLinear, Ease::kOutBack, Ease::kInOutElastic}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + ", ease " + std::to_string(static_cast<int>(ease)));
      kit::Fixture f;
      // The picture gives the fade and fill cases the Image they look up; the other kinds do not
      // need it.
      GameObject& object = f.Object("Target").At(0.25f, 0.5f).Picture("box", {1, 1});
      int completions = 0;
      const float duration = 0.35f;  // 21 frames at 60 per second
      c.start(f.engine().tweens(), object, duration).SetEase(ease).OnComplete([&] {
        ++completions;
      });
      f.Frames(20);
      EXPECT_EQ(completions, 0);
      f.Frame();
      EXPECT_EQ(completions, 1);
      EXPECT_EQ(c.read(object), c.expected);
      EXPECT_EQ(f.engine().tweens().activeCount(), 0u);
      // A few more frames would reveal a second completion or a late write to the object.
      f.Frames(3);
      EXPECT_EQ(completions, 1);
      EXPECT_EQ(c.read(object), c.expected);
    }
  }
}

TEST(TweenKinds, WorldMovesAndRotationsWorkUnderATransformedParent) {
  kit::Fixture f;
  GameObject& parent = f.Object("Parent").At(10, -4).Scale(2);
  // With the parent turned by 90 degrees, the world's y axis lies along the child's local x axis,
  // and lengths are doubled. A world target written straight into localPosition would put the
  // child somewhere else.
  parent.localEulerAngles = {0, 0, 90};
  GameObject& child = f.Object("Child", &parent).At(1, 1);
  auto& tweens = f.engine().tweens();
  tweens.Move(child, {3, 5, 0}, 0.5f);
  // Under a parent at 90 degrees, a world angle of 45 takes a local angle of -45 or its equal.
  tweens.Rotate(child, {0, 0, 45}, 0.5f);
  f.Frames(30);
  EXPECT_NEAR(child.position().x, 3, 1e-4f);
  EXPECT_NEAR(child.position().y, 5, 1e-4f);
  EXPECT_NEAR(child.eulerAngles().z, 45, 1e-4f);
  // An axis move keeps the other world coordinates wherever they are.
  tweens.MoveY(child, -2, 0.5f);
  f.Frames(30);
  EXPECT_NEAR(child.position().x, 3, 1e-4f);
  EXPECT_NEAR(child.position().y, -2, 1e-4f);
}

TEST(TweenKinds, JumpRisesByItsHeightAboveTheLineAndLandsOnTheTarget) {
  struct Case {
    int jumps;
    // A jump lasts 60 / jumps frames and peaks half way through. Three jumps last 20 frames each,
    // so the peaks are at frames 10, 30 and 50.
    std::vector<int> peakFrames;  // of 60, with a linear ease
  };
  for (const Case& c : {Case{1, {30}}, Case{2, {15, 45}}, Case{3, {10, 30, 50}}}) {
    SCOPED_TRACE(c.jumps);
    kit::Fixture f;
    GameObject& box = f.Object("Box").At(0, 0);
    // The line from (0,0) to (6,3) rises too, so the height is measured above the line.
    f.engine().tweens().Jump(box, {6, 3, 0}, 1.5f, c.jumps, 1).SetEase(Ease::kLinear);
    for (int frame = 1; frame <= 60; ++frame) {
      f.Frame();
      const Vec3 p = box.localPosition;
      // The line climbs by 3 over 6, so at x it is x * 0.5 high. With a single jump, frame 30 has
      // the box at x 3, where the line is at 1.5 and the box at 3, which leaves the full height of
      // 1.5.
      const float above = p.y - p.x * 0.5f;
      EXPECT_GE(above, -1e-5f) << "frame " << frame;
      EXPECT_LE(above, 1.5f + 1e-5f) << "frame " << frame;
      const bool peak =
          std::find(c.peakFrames.begin(), c.peakFrames.end(), frame) != c.peakFrames.end();
      if (peak) {
        EXPECT_NEAR(above, 1.5f, 1e-4f) << "frame " << frame;
      }
      // Between two jumps it touches the line.
      if (c.jumps == 2 && frame == 30) {
        EXPECT_NEAR(above, 0, 1e-4f);
      }
    }
    EXPECT_EQ(box.localPosition, Vec3(6, 3, 0));
  }
}

TEST(TweenKinds, RotationsGoTheShortWayUnlessAskedForTheFullTurn) {
  struct Case {
    float from, to;
    RotateMode mode;
    float middle;  // z half way, linear ease
  };
  // The angle is not wrapped on the way. From 350 to 10 the short way is +20 degrees, so the
  // middle is 360; from -170 to 170 it is -20, so the middle is -180. A full turn goes through the
  // numbers as given: 350 to 10 passes 180, and 0 to 720 turns twice.
  const Case cases[] = {
      {350, 10, RotateMode::kShortest, 360},    {10, 350, RotateMode::kShortest, 0},
      {-170, 170, RotateMode::kShortest, -180}, {0, 90, RotateMode::kShortest, 45},
      {0, 360, RotateMode::kFullTurn, 180},     {0, 720, RotateMode::kFullTurn, 360},
      {350, 10, RotateMode::kFullTurn, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    kit::Fixture f;
    GameObject& wheel = f.Object("Wheel");
    wheel.localEulerAngles = {0, 0, c.from};
    f.engine().tweens().LocalRotate(wheel, {0, 0, c.to}, 1, c.mode).SetEase(Ease::kLinear);
    f.Frames(30);
    EXPECT_NEAR(wheel.localEulerAngles.z, c.middle, 1e-3f);
    f.Frames(30);
    // The end is the angle asked for and not the unwrapped one: 10 where the short way from 350
    // has climbed to 370.
    EXPECT_EQ(wheel.localEulerAngles.z, c.to);
  }
}

TEST(TweenKinds, ShakesWobbleWithinTheirStrengthAndEndOnTheStartValue) {
  struct Case {
    std::string name;
    std::function<void(TweenManager&, GameObject&)> start;
    std::function<float(const GameObject&)> offset;  // largest distance from the start value
    float strength;
  };
  const Case cases[] = {
      {"scale",
       [](TweenManager& t, GameObject& o) {
         t.ShakeScale(o, 0.8f, {0.4f, 0.2f, 0}, 12, 60);
       },
       [](const GameObject& o) {
         // The strengths are 0.4 for x and 0.2 for y, so the larger of the two offsets is held to
         // 0.4.
         return std::max(std::fabs(o.localScale.x - 1.5f), std::fabs(o.localScale.y - 1.5f));
       },
       0.4f},
      {"uniform scale without fading",
       [](TweenManager& t, GameObject& o) { t.ShakeScale(o, 0.5f, 0.3f, 20, 90, false); },
       [](const GameObject& o) { return std::fabs(o.localScale.x - 1.5f); }, 0.3f},
      {"rotation", [](TweenManager& t, GameObject& o) { t.ShakeRotation(o, 1, 15, 10, 45); },
       [](const GameObject& o) { return std::fabs(o.localEulerAngles.z - 30); }, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::Fixture f;
    GameObject& box = f.Object("Box").Scale(1.5f);
    box.localEulerAngles.z = 30;
    const Vec3 startScale = box.localScale, startEuler = box.localEulerAngles;
    c.start(f.engine().tweens(), box);
    float largest = 0;
    // The cap keeps a shake that fails to finish from hanging the test. The longest one here lasts
    // a second, about 60 frames.
    for (int frame = 0; frame < 200 && f.engine().tweens().activeCount() > 0; ++frame) {
      f.Frame();
      largest = std::max(largest, c.offset(box));
      EXPECT_LE(c.offset(box), c.strength + 1e-5f);
    }
    // A box that stood still would pass the limit above, so the shake must also reach 30% of its
    // strength, which is 0.12 for the first case.
    EXPECT_GT(largest, c.strength * 0.3f) << "it shook";
    // Compared exactly, because a remainder left by each shake would add up when an object is
    // shaken again and again.
    EXPECT_EQ(box.localScale, startScale);
    EXPECT_EQ(box.localEulerAngles, startEuler);
  }
}

TEST(TweenKinds, FadeAndFillStayWithinTheirRangeWhenTheEaseOvershoots) {
  kit::Fixture f;
  auto& image = f.Object("Bar").Add<engine::Image>();
  image.fillAmount = 0.5f;
  image.color.a = 0.2f;
  auto& tweens = f.engine().tweens();
  // Both eases pass 1 before they settle. Back peaks at about 1.1, which would take a fill going
  // from 0.5 to 1 up to about 1.05 if it were not clamped.
  tweens.Fade(image, 1, 0.5f).SetEase(Ease::kOutElastic);
  tweens.Fill(image, 1, 0.5f).SetEase(Ease::kOutBack);
  for (int i = 0; i < 30; ++i) {
    f.Frame();
    EXPECT_LE(image.color.a, 1.0f);
    EXPECT_LE(image.fillAmount, 1.0f);
  }
  EXPECT_EQ(image.color.a, 1.0f);
  EXPECT_EQ(image.fillAmount, 1.0f);
}

}  // namespace
