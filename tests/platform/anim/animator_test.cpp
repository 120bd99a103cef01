/*
 * Plays short clips on a small rig and checks the pose, the playhead and the order of events after
 * a known number of frames. The rig's animator and receiver sit on the same object: curves move
 * its descendants by path, while clip events call the receiver's exposed methods, which note their
 * names. One table of cases lets a handler change the animator in the middle of its own update.
 * Expected positions follow from the frame count, as the arm moves 10 units in one second.
 */
#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/kit/fixture.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Animator;
using kit::GameObject;
using Names = std::vector<std::string>;

// Receives the clip events "Begin", "Mid" and "End", notes them and runs what a test asks.
class Receiver : public engine::Behaviour<Receiver> {
 public:
  // Clip events name their handlers by text, so each method is exposed under the name that Slide
  // uses.
  Receiver() {
    Expose<&Receiver::Begin>("Begin");
    Expose<&Receiver::Mid>("Mid");
    Expose<&Receiver::End>("End");
  }
  Names heard;
  std::function<void()> onMid;

 private:
  void Begin() { heard.push_back("Begin"); }
  void Mid() {
    heard.push_back("Mid");
    // Most tests leave onMid unset, and calling an empty std::function would throw.
    if (onMid) onMid();
  }
  void End() { heard.push_back("End"); }
};

// A hand whose arm slides from x 0 to 10 over a second and that hears the clip's events at 0,
// 0.5 and 1 s.
std::shared_ptr<AnimationClip> Slide(bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->duration = 1;
  clip->loop = loop;
  // The events are added out of time order on purpose; the tests still expect Begin, Mid, End.
  clip->Curve("Arm", AnimatedProperty::kPositionX, {{0, 0}, {1, 10}})
      .Event(1, "End")
      .Event(0, "Begin")
      .Event(0.5f, "Mid");
  return clip;
}

// The members are initialized in the order declared, which matters here: the objects need the
// fixture, and the arm needs the hand as its parent. "Other" is an empty clip that gives tests a
// state to switch to.
struct Rig {
  kit::Fixture f;
  GameObject& hand;
  GameObject& arm;
  Receiver& receiver;
  Animator& animator;
  explicit Rig(int fps = 60, bool loop = false)
      : f({.fps = fps}),
        hand(f.Object("Hand")),
        arm(f.Object("Arm", &hand).Picture("arm", {1, 1})),
        receiver(hand.AddComponent<Receiver>()),
        animator(hand.AddComponent<Animator>()) {
    animator.AddState("Slide", Slide(loop));
    animator.AddState("Other", std::make_shared<AnimationClip>());
  }
  float armX() const { return arm.localPosition.x; }
};

TEST(Animator, SwitchedOffItFreezesAndSwitchedOnItResumesWhereItStopped) {
  Rig r;
  r.animator.Play("Slide");
  r.f.Frames(30);
  EXPECT_NEAR(r.armX(), 5, 1e-4);
  r.animator.SetEnabled(false);
  r.f.Frames(30);
  EXPECT_NEAR(r.armX(), 5, 1e-4);
  EXPECT_NEAR(r.animator.stateTime(), 0.5, 1e-6);
  EXPECT_FALSE(r.animator.isPlaying());
  r.animator.SetEnabled(true);
  // 15 frames add 0.25 s to the frozen 0.5 s, so the arm reaches 7.5. A restart would leave it at
  // 2.5 and repeat Begin.
  r.f.Frames(15);
  EXPECT_NEAR(r.armX(), 7.5f, 1e-4);
  EXPECT_EQ(r.receiver.heard, (Names{"Begin", "Mid"}));
}

TEST(Animator, HiddenAndShownAgainItStartsItsDefaultStateOver) {
  Rig r;
  r.animator.defaultState = "Slide";
  r.f.Frames(30);  // started, and advanced, by the first of them
  EXPECT_NEAR(r.armX(), 5, 1e-4);
  r.hand.SetActive(false);
  r.f.Frames(5);
  r.hand.SetActive(true);
  // Six frames are 0.1 s, so a fresh start puts the arm at 1, where resuming from 0.5 s would put
  // it at 6.
  r.f.Frames(6);
  EXPECT_NEAR(r.armX(), 1, 1e-4);
  EXPECT_EQ(r.receiver.heard, (Names{"Begin", "Mid", "Begin"}));
}

TEST(Animator, EventsFireOncePerPassInTimeOrderAcrossWrapsAndAtTheLastFrame) {
  struct Case {
    const char* name;
    int fps;
    bool loop;
    Names heard;
  };
  // Two seconds end exactly on the second wrap, so the list closes with the Begin of a third pass.
  // At each wrap End comes before the next Begin.
  const Names twoLoops{"Begin", "Mid", "End", "Begin", "Mid", "End", "Begin"};
  // At 7 frames a second, Mid at 0.5 s falls between frame 3 (0.429 s) and frame 4 (0.571 s). At 1
  // frame a second, all three events fall due in a single frame.
  const Case cases[] = {
      {"looping, 60 frames a second", 60, true, twoLoops},
      {"looping, frames that straddle the events", 7, true, twoLoops},
      {"looping, a whole pass in one frame", 1, true, twoLoops},
      {"once, then holds", 60, false, {"Begin", "Mid", "End"}},
      {"once, in one frame", 1, false, {"Begin", "Mid", "End"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r(c.fps, c.loop);
    r.animator.Play("Slide");
    r.f.Frames(2 * c.fps);  // two seconds
    EXPECT_EQ(r.receiver.heard, c.heard);
    EXPECT_EQ(r.animator.isPlaying(), c.loop);
    if (!c.loop) {
      EXPECT_NEAR(r.armX(), 10, 1e-5) << "holds its last pose";
    }
  }
}

TEST(Animator, AnEventHandlerMayPlayAStateSwitchTheAnimatorOffOrDestroyTheObject) {
  struct Case {
    const char* name;
    int fps;
    std::function<void(Rig&)> atMid;
    std::function<void(Rig&)> then;  // after one second
  };
  const Case cases[] = {
      {"plays another state", 60, [](Rig& r) { r.animator.Play("Other"); },
       [](Rig& r) {
         r.f.RunFor(1);
         EXPECT_EQ(r.animator.currentState(), "Other");
         // No End: leaving the state at 0.5 s drops the rest of its events.
         EXPECT_EQ(r.receiver.heard, (Names{"Begin", "Mid"}));
       }},
      {"restarts its own state", 60, [](Rig& r) { r.animator.Play("Slide"); },
       [](Rig& r) {
         // The first restart at 0.5 s leaves half a second, enough for Begin and Mid again. The
         // second Mid restarts the state once more, but that pass has not yet sent its Begin.
         EXPECT_EQ(r.receiver.heard, (Names{"Begin", "Mid", "Begin", "Mid"}));
       }},
      // Frames of a third of a second: the event comes in the middle of one.
      {"switches it off", 3, [](Rig& r) { r.animator.SetEnabled(false); },
       [](Rig& r) {
         EXPECT_NEAR(r.animator.stateTime(), 0.5, 1e-6) << "the playhead stays at the event";
         // Only half a second of the clip is left, so End follows and Mid is not repeated.
         r.animator.SetEnabled(true);
         r.f.RunFor(0.5);
         EXPECT_EQ(r.receiver.heard, (Names{"Begin", "Mid", "End"}));
       }},
      // Enough new animators that the engine's list of them moves in memory meanwhile.
      {"makes more animators", 60,
       [](Rig& r) {
         for (int i = 0; i < 40; ++i) {
           auto& more = r.f.Object("More" + std::to_string(i)).Add<Animator>();
           more.AddState("Slide", Slide(false));
           more.Play("Slide");
         }
       },
       [](Rig& r) {
         EXPECT_EQ(r.receiver.heard, (Names{"Begin", "Mid", "End"}));
         for (Animator* more : r.f.engine().FindObjectsOfType<Animator>()) {
           // The rig's own animator has already run its whole second, so it is left out.
           if (more == &r.animator) continue;
           EXPECT_NEAR(more->stateTime(), 0.5, 1e-5) << "each waits for the frame after it is made";
         }
       }},
      {"destroys the object", 60, [](Rig& r) { r.f.engine().Destroy(r.hand); },
       [](Rig& r) {
         EXPECT_EQ(r.f.engine().Find("Hand"), nullptr);
         // A further second of frames checks that the engine runs on without the destroyed
         // animator.
         r.f.RunFor(1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r(c.fps);
    // The handler captures the rig and the case by reference; both live until the end of this loop
    // pass.
    r.receiver.onMid = [&] { c.atMid(r); };
    r.animator.Play("Slide");
    r.f.RunFor(1);
    c.then(r);
  }
}

TEST(Animator, PictureAndActiveTracksStep) {
  auto clip = std::make_shared<AnimationClip>();
  clip->duration = 1;
  // The picture keys are also given out of time order.
  clip->Pictures("Arm", {{0.5f, "b"}, {0, "a"}, {1, "c"}})
      .Curve("Arm/Glow", AnimatedProperty::kActive, {{0, 1}, {0.5f, 0}, {0.75f, 1}});
  struct Case {
    int frames;  // at 100 frames a second, each advancing the clip by 0.01 s
    const char* picture;
    bool glowing;
  };
  // The frame counts sit on either side of each key: 49 and 50 around 0.5 s, 74 and 75 around 0.75
  // s, 99 and 100 around 1 s. Frame 150 shows that the last values hold after the end.
  const Case cases[] = {{1, "a", true},  {49, "a", true}, {50, "b", false}, {74, "b", false},
                        {75, "b", true}, {99, "b", true}, {100, "c", true}, {150, "c", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    Rig r(100);
    GameObject& glow = r.f.Object("Glow", &r.arm);
    r.animator.AddState("Blink", clip);
    r.animator.Play("Blink");
    r.f.Frames(c.frames);
    EXPECT_EQ(r.arm.GetComponent<engine::Image>()->picture, c.picture);
    EXPECT_EQ(glow.activeSelf(), c.glowing);
  }
}

TEST(Animator, BadNamesAreReportedAndChangeNothing) {
  Rig r;
  r.animator.Play("Slide");
  r.f.Frames(30);
  r.animator.Play("Missing");
  EXPECT_TRUE(r.f.Logged("the animator on 'Hand' has no state 'Missing'"));
  EXPECT_EQ(r.animator.currentState(), "Slide");
  // The refused Play leaves Slide running, so 45 frames in all bring the arm to 7.5.
  r.f.Frames(15);
  EXPECT_NEAR(r.armX(), 7.5f, 1e-4);

  auto clip = std::make_shared<AnimationClip>();
  // The hand has no "Leg" below it and no handler named "Nobody", and each mistake must get its
  // own report.
  clip->Curve("Leg", AnimatedProperty::kScaleX, {{0, 2}}).Event(0, "Nobody");
  r.animator.AddState("Broken", clip);
  r.animator.Play("Broken");
  r.f.Frame();
  EXPECT_TRUE(r.f.Logged("'Leg' is not among its descendants"));
  EXPECT_TRUE(r.f.Logged("animation event 'Nobody'"));
}

TEST(Animator, ACopyPlaysTheSharedClipOnItsOwnParts) {
  Rig r;
  r.animator.defaultState = "Slide";
  r.f.Frames(30);
  GameObject& copy = r.f.engine().Duplicate(r.hand);
  // The original goes on from 0.5 s to 0.75 s while the copy starts at 0 and reaches 0.25 s. The
  // playhead therefore belongs to the animator and not to the shared clip.
  r.f.Frames(15);
  EXPECT_NEAR(r.armX(), 7.5f, 1e-4);
  EXPECT_NEAR(copy.FindChild("Arm")->localPosition.x, 2.5f, 1e-4);
}

}  // namespace
