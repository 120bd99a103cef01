/*
 * Drags a box by simulated touch over two other touchable objects and checks what the shared drag
 * logic does on release. Bench builds the scene and plays the finger, while Counted tallies the
 * hooks that TargetDrag calls. The checks come in two rounds: right after the release, while a box
 * sent back is still in the air, and again 0.6 s later, when it has landed.
 */
#include <gtest/gtest.h>

#include "core/drag/target_drag.h"
#include "platform/input/touch_area.h"
#include "tests/kit/fixture.h"

namespace {

using engine::Vec2;

// Turns world x into screen x: 3 units is 324 pixels, so the target at x = 3 is touched at 960 +
// 324 = 1284.
constexpr float kPixelsPerUnit = 108;
constexpr Vec2 kCentre{960, 540};  // the screen point of the world origin

// Counts what the shared logic hands to the object's own.
class Counted : public engine::Behaviour<Counted, TargetDrag> {
 public:
  explicit Counted(Use use) : Behaviour("Target", use) {}
  int dropped = 0, hopsBack = 0, stays = 0, exits = 0;

 private:
  void DroppedOnTarget() override { ++dropped; }
  void BeforeHopBack() override { ++hopsBack; }
  void StaysOnTarget() override { ++stays; }
  void LeftATrigger() override { ++exits; }
};

struct Bench {
  kit::Fixture f;
  Counted* drag = nullptr;

  explicit Bench(TargetDrag::Use use) {
    f.Object("Target").At(3, 0).Touch(1, 1);
    f.Object("Other").At(-3, 0).Touch(1, 1);
    drag = &f.Object("Box").Touch(1, 1).Add<Counted>(use);
    drag->screenPoint = {0, 0, 10};
    f.Frame();
  }
  // Carries the box from the origin to each x in turn, four frames at each, and lets go.
  void CarryThrough(std::initializer_list<float> xs) {
    // The press gets a frame of its own at the origin, where the box lies, before the finger
    // moves.
    f.PressAt(kCentre);
    f.Frame();
    Vec2 at = kCentre;
    for (float x : xs) {
      at = kCentre + Vec2{x * kPixelsPerUnit, 0};
      f.MoveTo(at);
      f.Frames(4);
    }
    // Lets go at the last point visited, or at the centre if the path is empty.
    f.ReleaseAt(at);
    f.Frame();
  }
  bool touchAreaOn() const {
    return drag->gameObject().GetComponent<engine::TouchArea>()->enabled();
  }
  float x() const { return drag->gameObject().position().x; }
};

TEST(TargetDrag, LetGoOverTheTargetADropIsTakenOverAndAHoldHopsBack) {
  for (const auto use : {TargetDrag::Use::kDrop, TargetDrag::Use::kHold}) {
    const bool drop = use == TargetDrag::Use::kDrop;
    SCOPED_TRACE(drop ? "drop" : "hold");
    Bench b(use);
    b.CarryThrough({3});
    EXPECT_TRUE(b.drag->is_stay);
    EXPECT_GT(b.drag->stays, 0);
    EXPECT_EQ(b.drag->dropped, drop ? 1 : 0);
    EXPECT_EQ(b.drag->hopsBack, drop ? 0 : 1);
    EXPECT_EQ(b.drag->is_dragable, !drop);
    EXPECT_FALSE(b.touchAreaOn()) << (drop ? "taken over" : "in the air");
    // Long enough for the hop to end: a held box is back at 0 and touchable again, while a dropped
    // one stays at 3 with its touch area off.
    b.f.RunFor(0.6);
    EXPECT_NEAR(b.x(), drop ? 3 : 0, 1e-3f);
    EXPECT_EQ(b.touchAreaOn(), !drop);
  }
}

TEST(TargetDrag, OnlyTheTargetCountsAndLeavingItBeforeTheDropSendsTheObjectBack) {
  struct Case {
    const char* name;
    std::initializer_list<float> path;
    int exits;
  };
  // The first path ends over Other with no exit counted by then; the second enters the target and
  // returns to the origin, which counts one.
  const Case cases[] = {{"over another object", {-3}, 0},
                        {"over the target, then off it", {3, 0}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bench b(TargetDrag::Use::kDrop);
    b.CarryThrough(c.path);
    EXPECT_FALSE(b.drag->is_stay);
    EXPECT_EQ(b.drag->dropped, 0);
    EXPECT_EQ(b.drag->hopsBack, 1);
    EXPECT_EQ(b.drag->exits, c.exits);
    b.f.RunFor(0.6);
    EXPECT_NEAR(b.x(), 0, 1e-3f);
    EXPECT_TRUE(b.drag->is_dragable);
  }
}

}  // namespace
