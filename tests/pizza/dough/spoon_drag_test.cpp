/*
 * Drives the spoon with a simulated pointer and checks what its movement does to the mixing. A
 * frame in which the held spoon has moved shrinks the five ingredient layers a step and has the
 * mixing animation running, while a frame at rest changes neither. Movement is judged by the
 * spoon's position, so a jump made before the press counts too. Pointer calls are followed by
 * Frames, since their effect is read after the frame has run.
 */
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "tests/pizza/dough/dough_host.h"

namespace {

using dough_test::DoughHost;
namespace names = dough::names;
using engine::Vec2;
using engine::Vec3;

// The scene with the spoon just landed in the bowl (the five pours skipped).
struct SpoonReady {
  DoughHost d;
  SpoonReady() {
    // The dialogue has to be over first, because each end of its texts starts the scene again and
    // would disturb a spoon already introduced.
    d.ReadDialogue();
    d.scene().IntroduceSpoon();
    // An ASSERT cannot be used in a constructor, as it returns from the function, so a failure
    // here is recorded and the test goes on.
    EXPECT_TRUE(d.WaitUntilReady(names::kSpoon));
  }
  engine::GameObject& spoon() { return d.Find(names::kSpoon); }
  engine::Animator& mixing() { return *d.scene().mixingLayer->GetComponent<engine::Animator>(); }
  Vec2 at() { return d.host().ScreenPointOf(spoon()); }
};

TEST(SpoonDrag, DraggedPastABoundTheSpoonStaysAtItsLastPlaceInsideAndStillRaisesItsMoveEvent) {
  struct Case {
    const char* name;
    Vec2 push;  // design pixels from where it was grabbed
  };
  const Case cases[] = {
      {"left", {-600, 0}}, {"right", {600, 0}}, {"up", {0, 400}}, {"down", {0, -400}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, so that every push starts from the landing place and not from
    // where the last one ended.
    SpoonReady s;
    SpoonDrag& spoon = s.d.spoon();
    int moves = 0;
    spoon.ActionMoveEvent->AddListener([&moves] { ++moves; });
    const Vec2 from = s.at();
    s.d.host().PressAt(from);
    s.d.Frames(1);
    // A small step inside the box, then one far past the bound.
    s.d.host().MoveTo(from + Vec2{c.push.x / 60, c.push.y / 60});
    s.d.Frames(1);
    // The place after the small step, 10 pixels sideways or about 6.7 up or down, is the one the
    // spoon must keep when the pointer leaves the box.
    const Vec3 inside = s.spoon().position();
    const int before = moves;
    s.d.host().MoveTo(from + c.push);
    s.d.Frames(3);
    EXPECT_EQ(s.spoon().position(), inside);
    // One event per frame held, although the spoon stands still: three frames add three.
    EXPECT_EQ(moves, before + 3);
    // Each of the four markers gives a single coordinate of the box. The strict checks below show
    // that the spoon was not moved onto the bound.
    const Vec3 lo{spoon.min_x->position().x, spoon.min_y->position().y, 0};
    const Vec3 hi{spoon.max_x->position().x, spoon.max_y->position().y, 0};
    EXPECT_GT(inside.x, lo.x);
    EXPECT_LT(inside.x, hi.x);
    EXPECT_GT(inside.y, lo.y);
    EXPECT_LT(inside.y, hi.y);
  }
}

// The spoon's box keeps its centre strictly between the bounds: on a side is outside.
TEST(SpoonDrag, TheBoxHoldsOnlyWhatIsStrictlyBetweenItsSides) {
  struct Case {
    Vec3 at;
    bool inside;
  };
  const Case cases[] = {
      {{0, 0, 0}, true},          {{-10, 0, 0}, false},     {{10, 0, 0}, false},
      {{0, -5, 0}, false},        {{0, 5, 0}, false},       {{-9.99f, 4.99f, 0}, true},
      {{9.99f, -4.99f, 0}, true}, {{-10.01f, 0, 0}, false}, {{0, 5.01f, 0}, false},
  };
  for (const Case& c : cases) {
    // The x bounds come first, then the y bounds, and both must hold: {0, 5, 0} is well inside in
    // x but fails on y.
    EXPECT_EQ(dough::StrictlyInside(c.at, -10, 10, -5, 5), c.inside) << c.at.x << ", " << c.at.y;
  }
}

TEST(SpoonDrag, AfterTenMovingFramesTheLayersAreAtSeventyThreeHundredths) {
  SpoonReady s;
  const Vec2 from = s.at();
  // The press frame already counts: the jump into the bowl moved the spoon.
  s.d.host().PressAt(from);
  s.d.Frames(1);
  // Nine moves and the press frame make ten moving frames. Swapping between 20 pixels right and
  // left changes the position every time.
  for (int i = 1; i < 10; ++i) {
    s.d.host().MoveTo(from + Vec2{static_cast<float>(i % 2 ? 20 : -20), 0});
    s.d.Frames(1);
  }
  for (auto* layer : {&s.d.scene().waterLayer, &s.d.scene().oliveOilLayer, &s.d.scene().saltLayer,
                      &s.d.scene().cornLayer, &s.d.scene().yeastLayer}) {
    // The layers take the scale before it is lowered, so the first moving frame leaves them at 1
    // and the tenth at 1 - 9 * 0.03 = 0.73.
    EXPECT_NEAR((*layer)->localScale.x, 0.73f, 1e-5f);
    EXPECT_NEAR((*layer)->localScale.y, 0.73f, 1e-5f);
  }
  // One step ahead of the layers: 1 - 10 * 0.03.
  EXPECT_NEAR(s.d.spoon().dec_scale, 0.70f, 1e-5f);
}

TEST(SpoonDrag, TheLayersStopShrinkingJustBelowZero) {
  SpoonReady s;
  const Vec2 from = s.at();
  s.d.host().PressAt(from);
  s.d.Frames(1);
  // Forty moving frames with the press, more than the 34 that reach the end. Without a stop the
  // scale would come to -0.2.
  for (int i = 1; i < 40; ++i) {
    s.d.host().MoveTo(from + Vec2{static_cast<float>(i % 2 ? 20 : -20), 0});
    s.d.Frames(1);
  }
  // 32-bit steps of 0.03 from 1: about 0.01 after 33, then one more below zero, for good.
  EXPECT_NEAR(s.d.spoon().dec_scale, -0.02f, 1e-4f);
  // The layers have caught up with the scale, since the moving frames after the stop go on
  // applying it.
  EXPECT_NEAR(s.d.scene().waterLayer->localScale.x, -0.02f, 1e-4f);
}

TEST(SpoonDrag, PressingTheSpoonRightAfterAJumpStartsTheMixingWithoutAMove) {
  SpoonReady s;
  EXPECT_FALSE(s.mixing().enabled());
  EXPECT_FALSE(s.d.scene().mixingLayer->GetComponent<engine::Image>()->enabled());
  const Vec2 from = s.at();
  s.d.host().PressAt(from);
  s.d.Frames(1);
  EXPECT_TRUE(s.mixing().enabled()) << "the jump into the bowl moved it";
  EXPECT_TRUE(s.d.scene().mixingLayer->GetComponent<engine::Image>()->enabled());
  EXPECT_FALSE(s.d.Find(names::kSpoon).GetChild(0)->activeSelf()) << "the hint hides";
  s.d.Frames(10);
  EXPECT_TRUE(s.mixing().enabled()) << "held still, it mixes on";
  // Let go without a move: it hops in place and the mixing pauses.
  s.d.host().ReleaseAt(from);
  s.d.Frames(1);
  EXPECT_FALSE(s.mixing().enabled());
  // The hop must end before the spoon can be pressed again. It lands where it was, so the old
  // screen point still hits it.
  ASSERT_TRUE(s.d.WaitUntilReady(names::kSpoon));
  s.d.host().PressAt(from);
  s.d.Frames(1);
  EXPECT_TRUE(s.mixing().enabled()) << "the hop back moved it too";
  s.d.host().ReleaseAt(from);
  s.d.Frames(1);
}

TEST(SpoonDrag, AtRestWhileHeldTheMixingStaysAsItWas) {
  SpoonReady s;
  const Vec2 from = s.at();
  s.d.host().PressAt(from);
  s.d.Frames(1);
  s.d.host().MoveTo(from + Vec2{20, 0});
  s.d.Frames(1);
  // Two moving frames so far, the press and the step, so this is about 0.97. Thirty more steps
  // would bring it near 0.07, which the check below could not miss.
  const float scale = s.d.scene().waterLayer->localScale.x;
  s.d.Frames(30);
  EXPECT_FLOAT_EQ(s.d.scene().waterLayer->localScale.x, scale) << "no move, no shrinking";
  EXPECT_TRUE(s.mixing().enabled());
}

}  // namespace
