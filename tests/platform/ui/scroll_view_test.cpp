/*
 * Checks that a scroll view, its content and its linked scrollbar stay in agreement whichever of
 * them is moved. ShelfScene builds the linked set and records what the view reports; tests then
 * drag with a finger, set the scrollbar or move the shelf directly, and compare shelf position,
 * scrollbar value and notifications. Further tests cover gliding after a flick, and a scrollbar on
 * its own with its handle and its handlers.
 */
#include "platform/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scrollbar.h"
#include "tests/kit/fixture.h"

namespace {

using engine::Vec2;
using kit::GameObject;

// An 800 x 400 window in the middle of the screen onto a 2400 pixel wide shelf, which starts
// with its left end showing (normalized position 0), and a scrollbar linked to it. Canvas units
// are screen pixels, so a finger moved by d pixels moves the shelf by d.
struct ShelfScene {
  static constexpr Vec2 kCentre{960, 540};
  kit::Fixture f;
  GameObject* canvas = nullptr;
  engine::ScrollView* view = nullptr;
  GameObject* shelf = nullptr;
  engine::Scrollbar* bar = nullptr;
  std::vector<float> notified;
  int scrolled = 0;  // an operation that takes nothing, bound as scenes bind theirs

  explicit ShelfScene(bool inertia = false) {
    canvas = &f.Object("Canvas").object();
    canvas->AddComponent<engine::Canvas>();
    GameObject& window = f.Object("Window", canvas).Picture("window", {800, 400});
    // The content is 2400 - 800 = 1600 wider than the window, so the shelf's x runs from 800 at
    // position 0 to -800 at position 1, or x = 800 - 1600 * position. The expected values in the
    // tests below come from this.
    shelf = &f.Object("Shelf", &window).At(800, 0).object();
    GameObject& track = f.Object("Bar", canvas).At(0, -300).Picture("track", {800, 30});
    bar = &track.AddComponent<engine::Scrollbar>();
    view = &window.AddComponent<engine::ScrollView>();
    view->content = shelf;
    view->viewportSize = {800, 400};
    view->contentSize = {2400, 400};
    view->horizontalScrollbar = bar;
    view->inertia = inertia;
    // Registered before the first frame, so a notification raised while the scene settles would be
    // recorded too and upset the tests that expect none or exactly one.
    view->onValueChanged.AddListener([this](Vec2 p) { notified.push_back(p.x); });
    view->onValueChanged.AddListener([this] { ++scrolled; });
    f.Frame();
  }
  float shelfX() const { return shelf->localPosition.x; }
  // A negative dx pulls the shelf left and raises the position. The duration sets the finger's
  // speed, which matters once inertia is on.
  void DragBy(float dx, double seconds = 0.25) {
    f.DragBetween(kCentre, {kCentre.x + dx, kCentre.y}, seconds);
  }
};

TEST(ScrollView, DragsItsContentBetweenItsEndsAndTellsItsScrollbar) {
  struct Case {
    const char* name;
    float drag;
    float position, shelfX;
  };
  // Dragging by -400 takes x from 800 to 400, and (800 - 400) / 1600 = 0.25. The other two would
  // reach 1100 and -2200, and are held at the ends.
  const Case cases[] = {
      {"a quarter of the way", -400, 0.25f, 400},
      {"past the left end", 300, 0, 800},
      {"past the right end", -3000, 1, -800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShelfScene s;
    s.DragBy(c.drag);
    EXPECT_NEAR(s.shelfX(), c.shelfX, 1e-3);
    EXPECT_NEAR(s.view->horizontalNormalizedPosition(), c.position, 1e-5);
    EXPECT_NEAR(s.bar->value(), c.position, 1e-5);
    if (c.position > 0) {
      ASSERT_FALSE(s.notified.empty());
      EXPECT_NEAR(s.notified.back(), c.position, 1e-5);
    } else {
      EXPECT_TRUE(s.notified.empty()) << "the shelf never moved";
    }
  }
}

TEST(ScrollView, LinkedScrollbarPlacesTheContent) {
  ShelfScene s;
  EXPECT_NEAR(s.bar->size, 800.0f / 2400, 1e-6) << "the handle shows the share in view";
  // No frame is run before the checks, so the shelf must move within this call. One notification
  // is expected: the view moving its content must not echo back through the scrollbar as a second
  // one.
  s.bar->SetValue(0.5f);
  EXPECT_NEAR(s.shelfX(), 0, 1e-3);
  ASSERT_EQ(s.notified.size(), 1u);
  EXPECT_NEAR(s.notified.back(), 0.5f, 1e-6);
}

// A frozen view stays where it is whatever fingers and its scrollbar do, and its scrollbar is put
// back at once to show where the content is.
TEST(ScrollView, SwitchedOffItStaysWhereItIsAndItsScrollbarShowsWhere) {
  struct Case {
    const char* name;
    std::function<void(ShelfScene&)> freeze;
    std::function<void(ShelfScene&)> push;
  };
  const auto off = [](ShelfScene& s) { s.view->SetEnabled(false); };
  const Case cases[] = {
      {"a finger drags the content", off, [](ShelfScene& s) { s.DragBy(-400); }},
      {"code sets the scrollbar", off, [](ShelfScene& s) { s.bar->SetValue(1); }},
      {"code nudges the scrollbar every frame", off,
       [](ShelfScene& s) {
         // The steps are small on purpose: a view that ignored slight differences would let them
         // add up to 30 * 0.005 = 0.15.
         for (int i = 0; i < 30; ++i) {
           s.bar->SetValue(s.bar->value() + 0.005f);
           s.f.Frame();
         }
       }},
      {"a finger drags the scrollbar", off,
       [](ShelfScene& s) {
         const Vec2 at = s.f.ScreenPointOf(s.bar->gameObject());
         s.f.DragBetween({at.x, at.y}, {at.x + 300, at.y}, 0.2);
       }},
      {"hidden, code sets the scrollbar",
       [](ShelfScene& s) { s.view->gameObject().SetActive(false); },
       [](ShelfScene& s) { s.bar->SetValue(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShelfScene s;
    // Puts the shelf at x = 0 while the view still works, away from both ends, so a push in either
    // direction would show.
    s.bar->SetValue(0.5f);
    std::vector<float> heard;
    s.bar->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    c.freeze(s);
    // Drops what the setup and the freezing reported, leaving just what the push causes.
    s.notified.clear();
    c.push(s);
    EXPECT_NEAR(s.shelfX(), 0, 1e-3) << "the content has not moved";
    EXPECT_NEAR(s.bar->value(), 0.5f, 1e-6) << "the scrollbar shows where it is";
    EXPECT_TRUE(s.notified.empty()) << "nothing scrolled";
    // Can be empty, since dragging the content of a frozen view need not touch the scrollbar at
    // all.
    if (!heard.empty()) {
      EXPECT_NEAR(heard.back(), 0.5f, 1e-6) << "the scrollbar's listeners end on the truth";
    }
  }
}

TEST(ScrollView, SwitchedOffOnlyItsSettersPlaceItAndItKeepsTrackOfMovesByOthers) {
  ShelfScene s;
  s.view->SetEnabled(false);
  // The view's own setter works while it is switched off, and moves the scrollbar in the same
  // call, before a frame runs.
  s.view->SetHorizontalNormalizedPosition(0.25f);
  EXPECT_NEAR(s.shelfX(), 400, 1e-3);
  EXPECT_NEAR(s.bar->value(), 0.25f, 1e-6);
  s.f.Frame();

  s.shelf->localPosition.x = -800;  // a tween slides the frozen shelf to its end
  s.f.Frame();
  EXPECT_NEAR(s.bar->value(), 1, 1e-6) << "followed on the next frame, switched off or not";
  s.f.Frames(3);
  // Counted after the tween's move has been reported, so the comparison below covers the refused
  // scrollbar change and the switching on.
  const size_t heard = s.notified.size();
  s.bar->SetValue(0.2f);
  EXPECT_NEAR(s.shelfX(), -800, 1e-3);
  EXPECT_NEAR(s.bar->value(), 1, 1e-6);

  s.view->SetEnabled(true);
  s.f.Frame();
  EXPECT_EQ(s.notified.size(), heard) << "nothing moved while it was off that it missed";
  s.bar->SetValue(0.5f);
  EXPECT_NEAR(s.shelfX(), 0, 1e-3) << "switched on, it follows its scrollbar again";
}

TEST(ScrollView, NoticesContentMovedByOthersOnItsNextFrame) {
  ShelfScene s;
  s.shelf->localPosition.x = -800;  // as a tween sliding the shelf would
  s.f.Frame();
  EXPECT_NEAR(s.bar->value(), 1, 1e-6);
  ASSERT_EQ(s.notified.size(), 1u);
  EXPECT_NEAR(s.notified.back(), 1, 1e-6);
  EXPECT_EQ(s.scrolled, 1);
  s.f.Frames(3);
  EXPECT_EQ(s.scrolled, 1) << "once per move";
}

TEST(ScrollView, AFlickGlidesOnAfterTheReleaseAndComesToRestWithoutPassingTheEnd) {
  ShelfScene s(/*inertia=*/true);
  // 300 pixels in 0.1 s is about 3000 pixels a second, fast enough to leave a glide after the
  // release.
  s.DragBy(-300, 0.1);
  const float atRelease = s.shelfX();
  s.f.RunFor(0.2);
  EXPECT_LT(s.shelfX(), atRelease - 10) << "glides on";
  s.f.RunFor(5);
  EXPECT_EQ(s.view->velocity(), Vec2{});
  const float rest = s.shelfX();
  s.f.Frames(10);
  // Compared exactly: once the velocity is zero, not even a tiny drift is accepted.
  EXPECT_EQ(s.shelfX(), rest);
  EXPECT_GE(rest, -800);

  ShelfScene hard(/*inertia=*/true);
  // The drag itself ends at 800 - 1400 = -600, short of the end, so it is the glide that covers
  // the last 200 and has to be stopped.
  hard.DragBy(-1400, 0.1);
  hard.f.RunFor(5);
  EXPECT_NEAR(hard.shelfX(), -800, 1e-3) << "stopped by the right end";
  EXPECT_EQ(hard.view->velocity(), Vec2{});
}

TEST(Scrollbar, DraggingTheHandleSetsTheValueAndTheHandleFollows) {
  kit::Fixture f;
  auto& canvas = f.Object("Canvas").object();
  canvas.AddComponent<engine::Canvas>();
  GameObject& track = f.Object("Track", &canvas).Picture("track", {1000, 40});
  GameObject& handle = f.Object("Handle", &track).Picture("handle", {10, 40});
  auto& bar = track.AddComponent<engine::Scrollbar>();
  bar.size = 0.2f;  // the handle is 200 long and travels 800
  bar.handle = &handle;
  std::vector<float> values;
  bar.onValueChanged.AddListener([&](float v) { values.push_back(v); });
  f.Frame();
  EXPECT_NEAR(handle.localPosition.x, -400, 1e-3);
  EXPECT_NEAR(handle.GetComponent<engine::Image>()->size.x, 200, 1e-3);

  const Vec2 handleAt = f.ScreenPointOf(handle);
  // Grabs the handle 50 off its centre. The value follows the distance moved, 400 / 800 = 0.5;
  // centring the handle under the finger would give 450 / 800 = 0.5625.
  f.DragBetween({handleAt.x + 50, handleAt.y}, {handleAt.x + 450, handleAt.y}, 0.2);
  EXPECT_NEAR(bar.value(), 0.5f, 1e-5) << "held where it was grabbed, moved 400 of 800";
  EXPECT_NEAR(handle.localPosition.x, 0, 1e-3);
  ASSERT_FALSE(values.empty());
  EXPECT_NEAR(values.back(), 0.5f, 1e-5);

  f.Tap(track);  // the middle of the track: the handle is already there
  EXPECT_NEAR(bar.value(), 0.5f, 1e-5);
  // The handle now spans 300 to 500 from its starting centre, so a press at 700 lands on the bare
  // track. The drag then runs far past the end and the value stops at 1.
  f.DragBetween({handleAt.x + 700, handleAt.y}, {handleAt.x + 2000, handleAt.y}, 0.1);
  EXPECT_EQ(bar.value(), 1) << "a press on the track brings the handle under the finger";

  bar.interactable = false;
  f.DragBetween(f.ScreenPointOf(handle), f.ScreenPointOf(track), 0.1);
  EXPECT_EQ(bar.value(), 1);
  bar.SetValue(-3);
  EXPECT_EQ(bar.value(), 0) << "code still sets it, clamped";
}

TEST(Scrollbar, AValueSetByAHandlerIsHeardByEveryHandlerAfterTheOneBeingHeard) {
  kit::Fixture f;
  auto& canvas = f.Object("Canvas").object();
  canvas.AddComponent<engine::Canvas>();
  auto& bar = f.Object("Track", &canvas).Picture("track", {1000, 40}).Add<engine::Scrollbar>();
  std::vector<float> first, last;
  bar.onValueChanged.AddListener([&](float v) { first.push_back(v); });
  // Keeps the value at most 0.5, as a frozen view puts its scrollbar back.
  bar.onValueChanged.AddListener([&](float v) {
    // Sets the value while 0.9 is still being handed out. The new value has to wait until the last
    // handler has heard 0.9; a plain nested call would give that handler 0.5 first and 0.9 last.
    if (v > 0.5f) bar.SetValue(0.5f);
  });
  bar.onValueChanged.AddListener([&](float v) { last.push_back(v); });
  f.Frame();
  bar.SetValue(0.9f);
  EXPECT_EQ(bar.value(), 0.5f);
  EXPECT_EQ(first, (std::vector<float>{0.9f, 0.5f}));
  EXPECT_EQ(last, (std::vector<float>{0.9f, 0.5f})) << "in order, ending on the value it has";

  // Two handlers that never agree are heard a bounded number of times.
  bar.onValueChanged.AddListener([&](float v) {
    // With the handler above this never settles: 0.1 becomes 0.8, then 0.5, then 0.8 again. Only
    // the number of rounds is checked, not the value it ends on.
    if (v <= 0.5f) bar.SetValue(0.8f);
  });
  last.clear();
  bar.SetValue(0.1f);
  EXPECT_LE(last.size(), 8u);
}

}  // namespace
