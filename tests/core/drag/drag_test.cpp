/*
 * Drives the drag bases with a simulated finger and checks where the dragged box ends up. Tests
 * place a one-unit box at the world origin, give presses, moves and releases in screen pixels, and
 * step frames so that the drag can act on them. They then compare world positions, event counts
 * and the state of the touch area. Pick-up, hop and landing are checked for both modes' bases
 * through ForBothModes; the remaining tests use Drag alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/drag/drag.h"
#include "platform/input/touch_area.h"
#include "tests/kit/fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kPixelsPerUnit = 108;
constexpr Vec2 kCentre{960, 540};  // the screen point of the world origin

// A draggable box at the origin, one unit wide, whose touch points map to depth 0.
template <class DragType>
DragType& Box(kit::Fixture& f, Vec2 offsetValue = {}, float depth = 10) {
  auto& drag = f.Object("Box").Touch(1, 1).template Add<DragType>();
  drag.offsetValue = offsetValue;
  drag.screenPoint = {0, 0, depth};
  return drag;
}

// The tolerance absorbs float rounding in the pixel-to-unit conversion; 1e-4 units is about a
// hundredth of a pixel.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

bool TouchAreaOn(const drag::DraggableObject& d) {
  return d.gameObject().GetComponent<engine::TouchArea>()->enabled();
}

// The same behaviour for both modes' bases.
template <class Check>
void ForBothModes(Check check) {
  {
    SCOPED_TRACE("Drag");
    // The check takes no arguments to deduce the type from, so its call operator is named with the
    // type spelled out.
    check.template operator()<Drag>();
  }
  {
    SCOPED_TRACE("DragUnicorn");
    check.template operator()<unicorn::DragUnicorn>();
  }
}

TEST(Drag, TheObjectKeepsItsPickUpOffsetFromTheFinger) {
  struct Case {
    const char* name;
    Vec2 offsetValue;
    float depth;
    Vec3 afterFirstMove;  // the finger moved 2 units right
  };
  // The expected place is the finger's shift less offsetValue / 108: (54, 0) gives 2 - 0.5 = 1.5
  // across, and (0, -108) gives 0 + 1 = 1 up.
  const Case cases[] = {
      {"no offset keeps the grab point", {0, 0}, 10, {2, 0, 0}},
      {"(0, -108) lifts it one unit over the finger", {0, -108}, 10, {2, 1, 0}},
      {"(54, 0) holds it half a unit to the left", {54, 0}, 10, {1.5f, 0, 0}},
      {"another depth leaves its own depth alone", {0, 0}, 3, {2, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForBothModes([&]<class DragType>() {
      kit::Fixture f;
      auto& drag = Box<DragType>(f, c.offsetValue, c.depth);
      f.PressAt(kCentre);
      f.Frame();
      f.MoveTo(kCentre + Vec2{2 * kPixelsPerUnit, 0});
      f.Frame();
      ExpectNear(drag.gameObject().position(), c.afterFirstMove);
      // From then on it moves with the finger, keeping that distance.
      f.MoveTo(kCentre + Vec2{3 * kPixelsPerUnit, kPixelsPerUnit});
      f.Frame();
      ExpectNear(drag.gameObject().position(), c.afterFirstMove + Vec3{1, 1, 0});
    });
  }
}

TEST(Drag, LetGoItHopsBackWithItsTouchAreaOffUntilItLands) {
  ForBothModes([]<class DragType>() {
    kit::Fixture f;
    auto& drag = Box<DragType>(f, {0, -108});
    int downs = 0;
    drag.ActionDownEvent->AddListener([&] { ++downs; });
    f.PressAt(kCentre);
    f.Frame();
    f.Frame();  // first drag frame: lifted by one unit
    ExpectNear(drag.gameObject().position(), {0, 1, 0});
    f.ReleaseAt(kCentre);
    f.Frame();
    EXPECT_FALSE(TouchAreaOn(drag));

    // Halfway through the return. A straight path from y = 1 down to 0 would never pass 1, so a
    // height above 1.05 can only come from the hop.
    f.RunFor(0.25);
    EXPECT_GT(drag.gameObject().position().y, 1.05f) << "rises on the way back";
    // Aims at the box where it is now, not at kCentre, so a plain miss cannot explain the
    // unchanged count.
    f.Press(drag.gameObject());  // cannot be grabbed in the air
    f.Frame();
    f.Release();
    f.Frame();
    EXPECT_EQ(downs, 1);

    f.RunFor(0.25);
    ExpectNear(drag.gameObject().position(), {0, 0, 0});
    EXPECT_TRUE(TouchAreaOn(drag));
    f.PressAt(kCentre);
    f.Frame();
    EXPECT_EQ(downs, 2) << "can be grabbed again once it has landed";
  });
}

TEST(Drag, HeldInPlaceItReportsEveryDragFrameAndHopsOneAndAHalfUnitsOnTheSpot) {
  ForBothModes([]<class DragType>() {
    kit::Fixture f;
    auto& drag = Box<DragType>(f);
    int moves = 0;
    drag.ActionMoveEvent->AddListener([&] { ++moves; });
    f.PressAt(kCentre);
    f.Frame();
    // Counting starts after the press frame, so a move event raised by the press itself does not
    // matter.
    const int afterPress = moves;
    f.Frames(3);
    EXPECT_EQ(moves, afterPress + 3) << "one move event for every frame held";
    ExpectNear(drag.gameObject().position(), {0, 0, 0});

    float peak = 0;
    // Sampled after every frame, because the top of the hop is over by the time the box has
    // landed.
    f.SetAfterFrame([&] { peak = std::max(peak, drag.gameObject().position().y); });
    f.ReleaseAt(kCentre);
    f.Frame();
    f.RunFor(DragType::kReturnSeconds);
    ExpectNear(drag.gameObject().position(), {0, 0, 0});
    EXPECT_NEAR(peak, DragType::kReturnJumpHeight, 0.01f);
    EXPECT_TRUE(TouchAreaOn(drag)) << "landed after half a second";
    // The callback refers to locals that are destroyed before the fixture, so it is removed first.
    f.SetAfterFrame({});
  });
}

TEST(Drag, WithoutReturnItStaysWhereDroppedAndStillReportsTheRelease) {
  kit::Fixture f;
  auto& drag = Box<Drag>(f);
  drag.is_allowed_to_return = false;
  int ups = 0;
  drag.ActionUpEvent->AddListener([&] { ++ups; });
  f.DragBetween(kCentre, kCentre + Vec2{kPixelsPerUnit, 0}, 0.2);
  // Twice the return time, long enough for an unwanted hop back to show.
  f.RunFor(1);
  ExpectNear(drag.gameObject().position(), {1, 0, 0});
  EXPECT_EQ(ups, 1);
  EXPECT_TRUE(TouchAreaOn(drag));
}

// Takes itself over when let go, before the base release runs.
class Keeper : public engine::Behaviour<Keeper, Drag> {
 public:
  void OnPointerUp(const engine::PointerEvent& event) override {
    // Must come before the base call: with the flag already cleared, the base release neither
    // sends the box back nor raises ActionUpEvent.
    is_dragable = false;
    Drag::OnPointerUp(event);
  }
};

TEST(Drag, AnObjectThatClearedItsFlagStaysAndRaisesNothing) {
  kit::Fixture f;
  auto& drag = Box<Keeper>(f);
  int ups = 0;
  drag.ActionUpEvent->AddListener([&] { ++ups; });
  f.DragBetween(kCentre, kCentre + Vec2{kPixelsPerUnit, 0}, 0.2);
  f.RunFor(1);
  ExpectNear(drag.gameObject().position(), {1, 0, 0});
  EXPECT_EQ(ups, 0);
  // Not draggable any more: the next press and drag leave it alone.
  f.DragBetween(kCentre + Vec2{kPixelsPerUnit, 0}, kCentre, 0.2);
  ExpectNear(drag.gameObject().position(), {1, 0, 0});
}

TEST(Drag, ASubscriberThatMovesTheObjectOnPressMovesTheWayBack) {
  kit::Fixture f;
  auto& drag = Box<Drag>(f);
  engine::Ref<engine::GameObject> box = drag.gameObject();
  // The box lands at (0, 2, 0) and not at the origin, so the place to return to must be taken
  // after these listeners have run.
  drag.ActionDownEvent->AddListener([box] { box->SetPosition({0, 2, 0}); });
  f.PressAt(kCentre);
  f.Frame();
  f.ReleaseAt(kCentre);
  f.RunFor(1);
  ExpectNear(drag.gameObject().position(), {0, 2, 0});
}

TEST(Drag, ACopyKeepsTheSettingsButNotTheSubscribers) {
  kit::Fixture f;
  auto& drag = Box<Drag>(f, {0, -50});
  int moves = 0;
  drag.ActionMoveEvent->AddListener([&] { ++moves; });
  // Raises the move event without a finger, proving that the listener works before the copy is
  // tested.
  drag._rem_event_function();
  EXPECT_EQ(moves, 1);
  auto* copy = f.engine().Duplicate(drag.gameObject()).GetComponent<Drag>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->offsetValue, (Vec2{0, -50}));
  EXPECT_EQ(copy->ActionMoveEvent->listenerCount(), 0u);
  // The original's count must stay at 1, which shows that the two objects do not share one event.
  copy->_rem_event_function();
  EXPECT_EQ(moves, 1);
}

}  // namespace
