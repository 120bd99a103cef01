/*
 * Checks how presses find their target, how trigger contacts begin and end, and how often fixed
 * steps run. Most input tests start from InputScene, where a small area overlaps a larger one, and
 * tap at points on the screen. Input takes effect when a frame runs, so each press or release is
 * followed by one before the calls are read. Probes write the calls they get into a shared list.
 * One test skips the frames and asks for hits directly, to check that changes show at once.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/canvas.h"
#include "tests/kit/fixture.h"

namespace {

using kit::GameObject;
using kit::Vec2;
using Calls = std::shared_ptr<std::vector<std::string>>;

// Only the touches, in order.
std::vector<std::string> Touches(const Calls& calls) {
  // Leaves out the probes' other entries, so a test about presses does not depend on Start or
  // enable calls.
  std::vector<std::string> out;
  for (const auto& c : *calls) {
    if (c.ends_with(":Down") || c.ends_with(":Up")) out.push_back(c);
  }
  return out;
}

// The order of the members matters: calls and f must exist before the two probes are made from
// them. Front is made after Back, which puts it on top where they overlap.
struct InputScene {
  Calls calls = std::make_shared<std::vector<std::string>>();
  kit::Fixture f;
  kit::Probe& back;
  kit::Probe& front;
  InputScene()
      : back(f.Object("Back").At(0, 0).Touch(4, 4).Add<kit::Probe>("Back", calls)),
        front(f.Object("Front").At(1, 0).Touch(2, 2).Add<kit::Probe>("Front", calls)) {
    // One frame lets the probes start; clearing afterwards gives each test an empty list.
    f.Frame();
    calls->clear();
  }
};

TEST(Input, PressDragAndReleaseGoToTheTopmostHitWhereverTheFingerGoes) {
  InputScene s;
  // Front covers x from 0 to 2 and Back from -2 to 2, so the middle of Front at x = 1 lies over
  // both.
  s.f.Press(s.front.gameObject());
  s.f.Frames(3);
  // The press stays with the object that took it, so Front must still get the drag and the release
  // from out here.
  s.f.MoveTo({0, 0});  // far outside both
  s.f.Frame();
  s.f.ReleaseAt({0, 0});
  s.f.Frame();
  EXPECT_EQ(Touches(s.calls), (std::vector<std::string>{"Front:Down", "Front:Up"}));
  // Three frames, then one after the move, make 4; the frame that releases adds no drag.
  EXPECT_EQ(s.front.drags, 4) << "drag runs every frame while held, the press frame included";
  EXPECT_EQ(s.back.drags, 0);
}

TEST(Input, SwitchedOffTouchAreaLetsThePressThroughToWhatLiesBeneath) {
  InputScene s;
  // Only the area is off. The object stays active and still gives the tap its point, which lies
  // inside Back as well.
  s.front.gameObject().GetComponent<engine::TouchArea>()->SetEnabled(false);
  s.f.Tap(s.front.gameObject());
  EXPECT_EQ(Touches(s.calls), (std::vector<std::string>{"Back:Down", "Back:Up"}));
  s.calls->clear();
  // Front's area is still off, so with Back hidden nothing is left to hit.
  s.back.gameObject().SetActive(false);
  s.f.Tap(s.front.gameObject());
  EXPECT_TRUE(Touches(s.calls).empty());
}

TEST(Input, APictureThatCatchesTouchesBlocksWhatLiesBeneath) {
  InputScene s;
  auto& canvas = s.f.Object("Canvas").object();
  canvas.AddComponent<engine::Canvas>();
  auto& blocker = s.f.Object("Blocker", &canvas).Picture("panel", {1920, 1080}).object();
  s.f.Tap(s.front.gameObject());
  EXPECT_TRUE(Touches(s.calls).empty()) << "the blocker is drawn over the world and has no handler";
  // The same tap must get through once the picture is hidden, which shows that it was the picture
  // that stopped the first one.
  blocker.SetActive(false);
  s.f.Tap(s.front.gameObject());
  EXPECT_EQ(Touches(s.calls), (std::vector<std::string>{"Front:Down", "Front:Up"}));
}

TEST(Input, APictureWithAMinimumHitSizeTakesPressesAroundItsSmallPicture) {
  InputScene s;
  auto& canvas = s.f.Object("Canvas").object();
  canvas.AddComponent<engine::Canvas>();
  GameObject& small = s.f.Object("Small", &canvas).At(-600, 0).Picture("dot", {60, 60});
  small.AddComponent<kit::Probe>("Small", s.calls);
  auto& image = *small.GetComponent<engine::Image>();
  image.raycastTarget = true;
  // Taken once, so that every tap below is measured from the same middle.
  const Vec2 centre = s.f.ScreenPointOf(small);
  // Clears the list first, so the result holds this tap alone.
  const auto tapAt = [&](Vec2 at) {
    s.calls->clear();
    s.f.PressAt(at);
    s.f.Frame();
    s.f.ReleaseAt(at);
    s.f.Frame();
    return Touches(s.calls);
  };
  const std::vector<std::string> hit{"Small:Down", "Small:Up"};
  EXPECT_TRUE(tapAt({centre.x + 70, centre.y}).empty()) << "outside the 60 px picture";
  // Half of 160 is 80, so 70 and 79 from the centre now hit while 82 misses; the 60 px picture
  // alone reaches only 30.
  image.minimumHitSize = {160, 160};
  EXPECT_EQ(tapAt({centre.x + 70, centre.y}), hit);
  EXPECT_EQ(tapAt({centre.x, centre.y - 79}), hit);
  EXPECT_TRUE(tapAt({centre.x + 82, centre.y}).empty()) << "the box is 160 px, centred";
}

// Seen along the camera's axis: a flat object with no depth scale (as breathing leaves a button)
// is still hit, and one turned about y is hit only where it still shows.
TEST(Input, ObjectsAreHitWhereTheyShowWhateverTheirDepth) {
  InputScene s;
  auto& canvas = s.f.Object("Canvas").object();
  canvas.AddComponent<engine::Canvas>();
  GameObject& button = s.f.Object("Button", &canvas).At(-600, 0).Picture("btn", {200, 200});
  button.AddComponent<kit::Probe>("Button", s.calls);
  button.GetComponent<engine::Image>()->raycastTarget = true;
  // A depth scale of 0 leaves a matrix with no inverse, so a hit test that relied on inverting it
  // would miss the button.
  button.localScale = {1.05f, 1.05f, 0};
  s.f.Tap(button);
  EXPECT_EQ(Touches(s.calls), (std::vector<std::string>{"Button:Down", "Button:Up"}));

  // The same must hold for touch areas in the world, not just for pictures on a canvas.
  s.front.gameObject().localScale = {1, 1, 0};
  s.calls->clear();
  s.f.Tap(s.front.gameObject());
  EXPECT_EQ(Touches(s.calls), (std::vector<std::string>{"Front:Down", "Front:Up"}));

  // Turned 60 degrees about y, the 200 px picture shows 100 px wide.
  button.localScale = {1, 1, 1};
  // The cosine of 60 degrees is 0.5, so the shown half width falls from 100 to 50: 45 from the
  // centre hits and 60 misses.
  button.localEulerAngles = {0, 60, 0};
  const Vec2 centre = s.f.ScreenPointOf(button);
  const auto hitAt = [&](float dx) {
    s.calls->clear();
    s.f.PressAt({centre.x + dx, centre.y});
    s.f.Frame();
    s.f.ReleaseAt({centre.x + dx, centre.y});
    s.f.Frame();
    return !Touches(s.calls).empty();
  };
  EXPECT_TRUE(hitAt(45));
  EXPECT_FALSE(hitAt(60));
}

// A scene load lifts the finger: whoever watches the input hears the release, with the object
// that was pressed; the scene that goes hears nothing more.
TEST(Input, ASceneLoadLiftsAHeldFingerAndSaysSo) {
  kit::Fixture::Options options;
  options.extraScenes = {"Next"};
  kit::Fixture f(options);
  auto calls = std::make_shared<std::vector<std::string>>();
  GameObject& button = f.Object("Button").Touch(2, 2).Add<kit::Probe>("Button", calls).gameObject();
  std::vector<std::string> heard;
  // The target can be null, for instance when a press hits nothing, so the name is read only after
  // a check.
  f.engine().input().SetObserver([&](std::string_view kind, const GameObject* target, Vec2) {
    heard.push_back(std::string(kind) + " " + (target ? target->name() : "nothing"));
  });
  f.Press(button);
  // This frame delivers the press, so the button is held when the load is asked for.
  f.Frame();
  f.engine().LoadScene("Next");
  f.Frame();
  // The lift comes from the load, as the test never releases, and it still names the button
  // although its scene is going.
  EXPECT_EQ(heard, (std::vector<std::string>{"press Button", "lift Button"}));
  EXPECT_FALSE(f.engine().input().pointerHeld());
  // The button gets its Down but no Up: the observer is told of the lift, the old scene is not.
  EXPECT_EQ(Touches(calls), std::vector<std::string>{"Button:Down"});
}

TEST(Input, ASecondFingerIsIgnoredWhileTheFirstIsDown) {
  InputScene s;
  const auto frontPoint = s.f.ScreenPointOf(s.front.gameObject());
  s.f.PressAt(frontPoint);
  // Finger 1 goes down and up on the very object that is held, so taking it for the first finger
  // would end the press early.
  s.f.engine().input().PointerDown(frontPoint, 1);
  s.f.engine().input().PointerUp(frontPoint, 1);
  s.f.Frame();
  EXPECT_TRUE(s.f.engine().input().pointerHeld());
  s.f.ReleaseAt(frontPoint);
  s.f.Frame();
  EXPECT_EQ(Touches(s.calls), (std::vector<std::string>{"Front:Down", "Front:Up"}));
}

// Hit tests keep the draw order from one call to the next; whatever changes the answer in
// between, in the same frame, must be seen by the next call.
TEST(Input, AHitTestSeesEveryChangeMadeSinceTheLastOneInTheSameFrame) {
  kit::Fixture f;
  GameObject& under = f.Object("Under").Touch(4, 4);
  GameObject& over = f.Object("Over").Touch(4, 4);
  GameObject& holder = f.Object("Holder");
  // Made later than Over, but its parent is hidden just below, so it stays out of the draw order
  // until a step moves it to the root.
  GameObject& tucked = f.Object("Tucked", &holder).Touch(4, 4);
  holder.SetActive(false);
  GameObject& sticker = f.Object("Sticker").Picture("dot", {200, 200});
  auto& stickerPicture = *sticker.GetComponent<engine::Image>();
  stickerPicture.raycastTarget = true;
  // Below the default order of the areas, so the sticker cannot be hit until a step raises it.
  stickerPicture.sortingOrder = -1;
  f.Frame();
  const Vec2 at = f.ScreenPointOf(under);
  // Asks the hit test directly and runs no frame, so a draw order kept from the call before has no
  // chance to be renewed in between.
  const auto hit = [&] {
    const GameObject* o = engine::Input::HitTest(f.engine(), at);
    return o ? o->name() : std::string("none");
  };
  // The panel covers the whole screen, so which of two panels is hit depends only on the order of
  // their canvases.
  const auto addPanel = [&](const std::string& name, int order) {
    GameObject& canvas = f.Object(name + "Canvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = order;
    GameObject& panel = f.Object(name, &canvas).Picture("panel", {1920, 1080});
    panel.GetComponent<engine::Image>()->raycastTarget = true;
    return &panel;
  };
  // Filled in by the steps that add the panels and used by later ones, so the steps cannot be
  // rearranged freely.
  GameObject* lower = nullptr;
  GameObject* upper = nullptr;
  struct Step {
    const char* change;
    std::function<void()> apply;
    const char* expected;
  };
  // Each step starts from what the earlier ones left. An object asked to be destroyed drops out of
  // the hit test at once, but a component asked to go still counts until the frame ends.
  const std::vector<Step> steps = {
      {"as built", [] {}, "Over"},
      {"the top one hidden", [&] { over.SetActive(false); }, "Under"},
      {"shown again", [&] { over.SetActive(true); }, "Over"},
      {"moved before its sibling", [&] { over.SetAsFirstSibling(); }, "Under"},
      {"one under a hidden parent moved to the root", [&] { tucked.SetParent(nullptr); }, "Tucked"},
      {"a touch area removed",
       [&] { f.engine().Destroy(*tucked.GetComponent<engine::TouchArea>()); },
       "Tucked"},  // removal waits for the end of the frame
      {"a world picture sorted on top", [&] { stickerPicture.sortingOrder = 1; }, "Sticker"},
      {"a touch area added above it", [&] { f.Object("Late").Touch(1, 1); },
       "Sticker"},  // still below the sticker's sorting order
      {"the sticker sorted back down", [&] { stickerPicture.sortingOrder = 0; }, "Late"},
      {"a canvas panel", [&] { lower = addPanel("Lower", 0); }, "Lower"},
      {"a second canvas below the first", [&] { upper = addPanel("Upper", -1); }, "Lower"},
      {"its sorting order raised",
       [&] { upper->parent()->GetComponent<engine::Canvas>()->sortingOrder = 1; }, "Upper"},
      {"its panel asked to be destroyed", [&] { f.engine().Destroy(*upper); }, "Lower"},
      {"the other panel's picture removed and the frame ended",
       [&] {
         // The frame carries out the removals still waiting. Both panels and Tucked's area are
         // then gone, and Late, the last one made at order 0, is on top.
         f.engine().Destroy(*lower->GetComponent<engine::Image>());
         f.Frame();
       },
       "Late"},
  };
  for (const Step& step : steps) {
    step.apply();
    // The first call has to notice the change; the second, with nothing changed since, must give
    // the same answer from what was kept.
    EXPECT_EQ(hit(), step.expected) << step.change;
    EXPECT_EQ(hit(), step.expected) << step.change << ", asked again";
  }
}

// --- Trigger contacts ----------------------------------------------------------------------------

int Count(const std::vector<std::string>& calls, const std::string& entry) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), entry));
}

TEST(Contacts, EnterStayAndExitAreCountedPerFixedStep) {
  Calls calls = std::make_shared<std::vector<std::string>>();
  kit::Fixture f({.fps = 50});  // one fixed step per frame
  // At -5 the two are well apart, so the first frame records no contact and the counting starts
  // from nothing.
  auto& mover = f.Object("Mover").At(-5, 0).Touch(1, 1).Add<kit::Probe>("M", calls);
  f.Object("Bowl").At(0, 0).Touch(2, 2).Add<kit::Probe>("B", calls);
  f.Frame();
  calls->clear();
  mover.gameObject().localPosition = {0, 0, 0};
  // Three frames are three fixed steps: one Enter, and a Stay in each of them.
  f.Frames(3);
  EXPECT_EQ(Count(*calls, "M:Enter Bowl"), 1);
  EXPECT_EQ(Count(*calls, "B:Enter Mover"), 1);
  EXPECT_EQ(Count(*calls, "M:Stay Bowl"), 3) << "stay on every step in contact, the first included";
  mover.gameObject().localPosition = {5, 0, 0};
  f.Frame();
  EXPECT_EQ(Count(*calls, "M:Exit Bowl"), 1);
  EXPECT_EQ(Count(*calls, "B:Exit Mover"), 1);
  // Still 3, because the step that tells the Exit gives no Stay.
  EXPECT_EQ(Count(*calls, "M:Stay Bowl"), 3);
}

TEST(Contacts, SwitchingATouchAreaOffOrHidingOrDestroyingEndsTheContact) {
  struct Case {
    const char* name;
    std::function<void(kit::Fixture&, GameObject&)> end;
  };
  // Each way of ending is run on a new fixture; the fixture is passed in because destroying goes
  // through its engine.
  const Case cases[] = {
      {"switched off",
       [](kit::Fixture&, GameObject& o) {
         o.GetComponent<engine::TouchArea>()->SetEnabled(false);
       }},
      {"hidden", [](kit::Fixture&, GameObject& o) { o.SetActive(false); }},
      {"destroyed", [](kit::Fixture& f, GameObject& o) { f.engine().Destroy(o); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Calls calls = std::make_shared<std::vector<std::string>>();
    kit::Fixture f({.fps = 50});
    auto& mover = f.Object("Mover").At(0, 0).Touch(1, 1).Add<kit::Probe>("M", calls);
    f.Object("Bowl").At(0, 0).Touch(2, 2).Add<kit::Probe>("B", calls);
    // The two start on the same spot, so the contact is under way before it is ended.
    f.Frames(2);
    c.end(f, mover.gameObject());
    f.Frames(2);
    // Only the Bowl's side is checked, since a mover that is hidden or destroyed may hear nothing
    // of the exit.
    EXPECT_EQ(Count(*calls, "B:Exit Mover"), 1);
    EXPECT_EQ(f.engine().contacts().contactCount(), 0u);
  }
}

// A frame of 1/30 second holds 1.67 steps of 1/50, so some frames run one step and others two. The
// remainder has to carry over between frames, or the count would miss 50 after a second.
TEST(FixedSteps, RunAsOftenAsTheAccumulatedGameTimeAllows) {
  Calls calls = std::make_shared<std::vector<std::string>>();
  kit::Fixture f({.fps = 30});
  auto& probe = f.Object("P").Add<kit::Probe>("P", calls);
  f.RunFor(1.0);
  EXPECT_EQ(probe.fixedUpdates, 50);
  EXPECT_EQ(probe.updates, 30);
}

}  // namespace
