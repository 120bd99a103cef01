/*
 * Steps tweens through whole frames and checks the exact frame on which they start, land and
 * complete. The fixture's frame is 1/60 s, so a duration of 0.5 s is 30 frames, and the expected
 * values follow from such counts. Tests often stop one frame short, check that nothing has
 * completed, then take the last step. Callbacks write into locals captured by reference, so those
 * locals must outlive the frames that are run. The last test feeds the engine its own uneven frame
 * times and compares pairs of tweens instead of fixed numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/tween/tween_manager.h"
#include "tests/kit/fixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using kit::GameObject;
using kit::Vec3;

TEST(TweenTiming, LoopsEndOnTheRightValueAfterEachLoopAndCompleteOnce) {
  struct Case {
    LoopType type;
    std::vector<float> afterEachLoop;  // x, moving 0 -> 1 in 0.5 s
    // Frame 31 is 1/60 s into a loop of 0.5 s, a fraction of 1/30. Restart counts it up from 0,
    // yoyo down from 1, incremental up from 1.
    float oneFrameIntoSecondLoop;
  };
  const Case cases[] = {
      {LoopType::kRestart, {1, 1, 1}, 1 / 30.0f},
      {LoopType::kYoyo, {1, 0, 1}, 1 - 1 / 30.0f},
      {LoopType::kIncremental, {1, 2, 3}, 1 + 1 / 30.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    kit::Fixture f;
    GameObject& box = f.Object("Box");
    // A count and not a flag, so that a second completion would show.
    int completions = 0;
    f.engine()
        .tweens()
        .MoveX(box, 1, 0.5f)
        .SetEase(Ease::kLinear)
        .SetLoops(3, c.type)
        .OnComplete([&] { ++completions; });
    int frame = 0;
    // Takes a frame number counted from the start of the case and runs the difference, so the
    // detour to frame 31 leaves 29 frames to the next loop's end at 60. It cannot go back.
    auto runTo = [&](int last) {
      f.Frames(last - frame);
      frame = last;
    };
    for (size_t loop = 0; loop < c.afterEachLoop.size(); ++loop) {
      runTo(30 * static_cast<int>(loop + 1));
      EXPECT_EQ(box.localPosition.x, c.afterEachLoop[loop]) << "after loop " << loop + 1;
      EXPECT_EQ(completions, loop + 1 == c.afterEachLoop.size() ? 1 : 0);
      if (loop == 0) {
        runTo(31);
        EXPECT_NEAR(box.localPosition.x, c.oneFrameIntoSecondLoop, 1e-5f);
      }
    }
  }
}

TEST(TweenTiming, EndlessLoopsKeepGoingUntilKilled) {
  kit::Fixture f;
  GameObject& box = f.Object("Box");
  bool completed = false;
  auto handle =
      f.engine().tweens().Scale(box, 2, 0.25f).SetLoops(-1, LoopType::kYoyo).OnComplete([&] {
        completed = true;
      });
  // A second holds four loops of 0.25 s: up, down, up, down.
  for (int second = 0; second < 20; ++second) {
    f.RunFor(1);
    EXPECT_TRUE(handle.active());
    EXPECT_EQ(box.localScale.x, 1.0f) << "an even number of yoyo loops is back at the start";
  }
  // Half of a there-and-back: loop 81 ends at the far value.
  f.Frames(15);
  EXPECT_EQ(box.localScale.x, 2.0f);
  EXPECT_FALSE(completed);
  // Killing takes the tween off the active count at once and does not run its completion.
  handle.Kill();
  EXPECT_EQ(f.engine().tweens().activeCount(), 0u);
  EXPECT_FALSE(completed);
}

TEST(TweenTiming, StartValuesAreReadWhenTheDelayIsOver) {
  kit::Fixture f;
  GameObject& box = f.Object("Box");
  auto& tweens = f.engine().tweens();
  // Another tween moves the box while the second one waits; the second starts from there.
  tweens.MoveX(box, 5, 0.5f).SetEase(Ease::kLinear);
  int startedOnFrame = -1;
  // Declared outside the loop below because OnStart reads it to note the frame it ran on.
  int frame = 0;
  tweens.MoveX(box, 1, 0.5f).SetEase(Ease::kLinear).SetDelay(0.5f).OnStart([&] {
    startedOnFrame = frame;
    EXPECT_EQ(box.localPosition.x, 5.0f);
  });
  for (frame = 1; frame <= 30; ++frame)
    f.Frame();
  EXPECT_EQ(startedOnFrame, 30);
  EXPECT_EQ(box.localPosition.x, 5.0f);
  // Half of the way from 5 to 1 is 3. Had the start been read when the tween was made, at 0, the
  // box would be at 0.5 here.
  f.Frames(15);
  EXPECT_NEAR(box.localPosition.x, 3, 1e-4f);
  f.Frames(15);
  EXPECT_EQ(box.localPosition.x, 1.0f);
}

// With SetSpeedBased the last number of each call is a speed, so the time is distance divided by
// speed: 10 units at 5 per second take 2 s, or 120 frames. The diagonal is 10 long too, as 36 + 64
// = 100.
TEST(TweenTiming, SpeedBasedDurationsFollowTheDistanceAtTheStart) {
  struct Case {
    std::string name;
    std::function<engine::TweenHandle(engine::TweenManager&, GameObject&)> start;
    int frames;
  };
  const Case cases[] = {
      {"distance 10 at 5 per second",
       [](engine::TweenManager& t, GameObject& o) { return t.MoveX(o, 10, 5); }, 120},
      {"diagonal 6-8-10",
       [](engine::TweenManager& t, GameObject& o) {
         return t.Move(o, {6, 8, 0}, 5);
       },
       120},
      {"90 degrees at 180 per second",
       [](engine::TweenManager& t, GameObject& o) {
         return t.LocalRotate(o, {0, 0, 90}, 180);
       },
       30},
      // The distance is measured once the delay is over, from where the object is then.
      {"after a delay",
       [](engine::TweenManager& t, GameObject& o) {
         // Speed applies just to the returned handle, so 0.25 remains a time here. The box is at 5
         // after 15 frames, which leaves 5 units at 5 per second: 60 more frames. Measured at
         // creation, the distance would be 10 and take 120.
         t.MoveX(o, 5, 0.25f);
         return t.MoveX(o, 10, 5).SetDelay(0.25f);
       },
       15 + 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::Fixture f;
    GameObject& box = f.Object("Box");
    bool completed = false;
    c.start(f.engine().tweens(), box).SetSpeedBased().OnComplete([&] { completed = true; });
    f.Frames(c.frames - 1);
    EXPECT_FALSE(completed);
    f.Frame();
    EXPECT_TRUE(completed);
  }
}

// Creates a tween from its Update, once, the way game code does.
class TweenOnUpdate : public engine::Behaviour<TweenOnUpdate> {
 public:
  std::function<void()> once;
  // The function is taken out of the member before it is called, so it runs a single time and may
  // set a new one while it runs.
  void Update() override {
    if (once) std::exchange(once, nullptr)();
  }
};

TEST(TweenTiming, ATweenMadeDuringAFrameStartsOnTheNextFrame) {
  kit::Fixture f;
  auto& maker = f.Object("Box").Add<TweenOnUpdate>();
  GameObject& box = maker.gameObject();
  auto& tweens = f.engine().tweens();
  // Later in the same frame, after the tween step has walked its list, the box is moved: the
  // new tween must start from there, not from where the box was when it was made.
  tweens.Value(box, 0.f, 1.f, 1 / 60.0f, [](float) {}).OnComplete([&] { box.localPosition.x = 5; });
  bool completed = false;
  maker.once = [&] {
    tweens.MoveX(box, 1, 0.1f).SetEase(Ease::kLinear).OnComplete([&] { completed = true; });
  };
  f.Frame();
  EXPECT_EQ(box.localPosition.x, 5.0f);
  f.Frame();
  // The move from 5 to 1 takes 6 frames, so its first step covers 4/6 of a unit.
  EXPECT_NEAR(box.localPosition.x, 5 - 4 / 6.0f, 1e-5f);
  // Brings the move to 5 of its 6 steps; the frame after it lands.
  f.Frames(4);
  EXPECT_FALSE(completed);
  f.Frame();
  EXPECT_TRUE(completed);
  EXPECT_EQ(box.localPosition.x, 1.0f);
}

TEST(TweenTiming, CompletionsRunInTheOrderTheTweensFinishedWithinTheFrame) {
  kit::Fixture f;
  auto& tweens = f.engine().tweens();
  std::vector<std::string> order;
  // The name is copied into the returned callback, since the parameter is gone by the time a tween
  // completes; the list is shared by reference.
  auto note = [&](std::string name) { return [&order, name] { order.push_back(name); }; };
  GameObject& box = f.Object("Box");
  // All four finish on frame 6; "early" at 0.09 s, the others at 0.1 s in creation order.
  tweens.MoveX(box, 1, 0.1f).OnComplete(note("first"));
  // 0.09 s is 5.4 frames, so this one lands within frame 6, ahead of those that need all of it.
  tweens.MoveY(box, 1, 0.09f).OnComplete(note("early"));
  tweens.Scale(box, 2, 0.1f).OnComplete(note("second"));
  tweens.Rotate(box, {0, 0, 5}, 0.1f).OnComplete(note("third"));
  // Made last but done on frame 3, so creation order alone does not decide.
  tweens.MoveZ(box, 1, 0.05f).OnComplete(note("a frame before"));
  f.Frames(6);
  EXPECT_EQ(order,
            (std::vector<std::string>{"a frame before", "early", "first", "second", "third"}));
}

TEST(TweenTiming, RealTimeTweensRunWhileGameTimeIsStopped) {
  kit::Fixture f;
  GameObject& menu = f.Object("Menu");
  GameObject& world = f.Object("World");
  auto& tweens = f.engine().tweens();
  f.engine().time().timeScale = 0;
  tweens.MoveX(menu, 1, 0.5f).SetRealTime();
  tweens.MoveX(world, 1, 0.5f);
  f.Frames(30);
  EXPECT_EQ(menu.localPosition.x, 1.0f);
  EXPECT_EQ(world.localPosition.x, 0.0f);
  // Game time at half speed: twice the frames.
  f.engine().time().timeScale = 0.5f;
  // At half speed 59 frames give about 0.492 s of game time, just under the 0.5 s needed. The 30
  // stopped frames added nothing.
  f.Frames(59);
  EXPECT_LT(world.localPosition.x, 1.0f);
  f.Frame();
  EXPECT_EQ(world.localPosition.x, 1.0f);
}

TEST(TweenTiming, AZeroOrNegativeDurationLandsOnTheNextFrame) {
  // NaN fails every ordered comparison, so a plain test for zero or less would not catch it.
  for (const float duration : {0.0f, -1.0f, NAN}) {
    kit::Fixture f;
    GameObject& box = f.Object("Box");
    bool completed = false;
    f.engine().tweens().Move(box, {3, 4, 0}, duration).OnComplete([&] { completed = true; });
    f.Frame();
    EXPECT_TRUE(completed);
    EXPECT_EQ(box.localPosition, Vec3(3, 4, 0));
  }
}

}  // namespace

// Most frames of a plain tween go a short way that reckons only the fraction of its loop; an
// update callback sends a tween the long way on every frame. Twins, one each way, must agree to
// the bit on every frame: across loop ends, uneven frames, a clock that runs backwards for a
// while, a change of ease and a switch to real time in the middle of a run.
TEST(TweenTiming, TheShortWayGivesTheLongWaysValuesOnEveryFrame) {
  using Start = std::function<engine::TweenHandle(engine::TweenManager&, GameObject&, float)>;
  using Read = std::function<Vec3(const GameObject&)>;
  // One property to animate: start makes the tween on an object, read fetches the animated value
  // for comparison. A single number such as alpha travels in x, so one check serves all kinds.
  struct Kind {
    std::string name;
    Start start;
    Read read;
  };
  auto image = [](const GameObject& o) { return o.GetComponent<engine::Image>(); };
  const Kind move{"move",
                  [](engine::TweenManager& t, GameObject& o, float d) {
                    return t.Move(o, {3.7f, -1.3f, 0.2f}, d);
                  },
                  [](const GameObject& o) { return o.localPosition; }};
  const Kind kinds[] = {
      move,
      {"scale", [](engine::TweenManager& t, GameObject& o, float d) { return t.Scale(o, 2.2f, d); },
       [](const GameObject& o) { return o.localScale; }},
      {"local move",
       [](engine::TweenManager& t, GameObject& o, float d) {
         return t.LocalMove(o, {-2, 5.5f, 0}, d);
       },
       [](const GameObject& o) { return o.localPosition; }},
      {"rotate",
       [](engine::TweenManager& t, GameObject& o, float d) {
         return t.Rotate(o, {0, 0, 300}, d);
       },
       [](const GameObject& o) { return o.localEulerAngles; }},
      {"local rotate",
       [](engine::TweenManager& t, GameObject& o, float d) {
         return t.LocalRotate(o, {0, 0, 720}, d, engine::RotateMode::kFullTurn);
       },
       [](const GameObject& o) { return o.localEulerAngles; }},
      {"fade",
       [image](engine::TweenManager& t, GameObject& o, float d) {
         return t.Fade(*image(o), 0.1f, d);
       },
       [image](const GameObject& o) {
         return Vec3{image(o)->color.a, 0, 0};
       }},
      {"fill",
       [image](engine::TweenManager& t, GameObject& o, float d) {
         return t.Fill(*image(o), 0.8f, d);
       },
       [image](const GameObject& o) {
         return Vec3{image(o)->fillAmount, 0, 0};
       }},
  };
  struct Timing {
    Ease ease;
    LoopType type;
    int loops;
    float duration;
  };
  // Holds pointers to move and to the elements of kinds, which must therefore outlive it. The grid
  // gives 4 x 3 x 2 x 4 = 96 runs of the move, and the seven kinds add two each, 110 in all.
  std::vector<std::pair<const Kind*, Timing>> runs;
  for (const Ease ease : {Ease::kOutQuad, Ease::kLinear, Ease::kInBack, Ease::kOutBounce}) {
    for (const LoopType type : {LoopType::kRestart, LoopType::kYoyo, LoopType::kIncremental}) {
      for (const int loops : {3, -1}) {
        // Down to a duration at which the clock's tolerance is a tenth of a loop.
        for (const float duration : {0.5f, 0.05f, 1e-5f, 1.7f})
          runs.push_back({&move, {ease, type, loops, duration}});
      }
    }
  }
  for (const Kind& kind : kinds) {
    runs.push_back({&kind, {Ease::kOutQuad, LoopType::kYoyo, -1, 0.3f}});
    runs.push_back({&kind, {Ease::kLinear, LoopType::kRestart, 2, 0.25f}});
  }

  kit::Fixture f;
  auto& tweens = f.engine().tweens();
  // Moved, scaled and turned, so that world and local values differ for the objects placed under
  // it.
  GameObject& parent = f.Object("Parent").At(2, 1).Scale(1.5f);
  parent.localEulerAngles = {0, 0, 30};
  struct Twins {
    std::string name;
    GameObject* shortWay;
    GameObject* longWay;
    engine::TweenHandle shortHandle, longHandle;
    // The frame of completion, or -1 while the tween has not completed.
    int shortDone = -1, longDone = -1;
  };
  std::vector<Twins> twins;
  // The completion callbacks keep the addresses of shortDone and longDone. Without this room,
  // growing the vector would move its elements and leave those addresses dangling.
  twins.reserve(runs.size());
  int frame = 0;
  for (const auto& [kind, timing] : runs) {
    Twins& pair = twins.emplace_back();
    pair.name = kind->name + " ease " + std::to_string(static_cast<int>(timing.ease)) + " loops " +
                std::to_string(static_cast<int>(timing.type)) + "x" + std::to_string(timing.loops) +
                " over " + std::to_string(timing.duration);
    // The size already counts the new pair, so the second, fourth and so on go under the parent.
    GameObject* inside = twins.size() % 2 == 0 ? &parent : nullptr;
    pair.shortWay = &f.Object("Short", inside).At(0.5f, 0.25f).Picture("box", {1, 1}).object();
    pair.longWay = &f.Object("Long", inside).At(0.5f, 0.25f).Picture("box", {1, 1}).object();
    auto start = [&](GameObject& o, int* done) {
      return kind->start(tweens, o, timing.duration)
          .SetEase(timing.ease)
          .SetLoops(timing.loops, timing.type)
          .OnComplete([done, &frame] { *done = frame; });
    };
    pair.shortHandle = start(*pair.shortWay, &pair.shortDone);
    // The empty update callback is the one difference between the twins.
    pair.longHandle = start(*pair.longWay, &pair.longDone).OnUpdate([] {});
  }
  // The 0.25 s frame spans five whole loops of a 0.05 s tween, so a single step must cope with
  // several loop ends.
  const double deltas[] = {1 / 60.0, 1 / 60.0, 1 / 30.0, 0.0123, 1 / 144.0, 0.25, 1 / 60.0};
  for (frame = 1; frame <= 420; ++frame) {
    // Game time runs backwards for the 30 frames from 200 to 229.
    if (frame == 200) f.engine().time().timeScale = -1;
    if (frame == 230) f.engine().time().timeScale = 1;
    if (frame == 120) {
      // The default ease has a shorter way of its own; a change of ease mid-run leaves it.
      for (size_t i = 1; i < twins.size(); i += 3) {
        // Picks an ease other than the current one, so some runs leave kOutQuad and others change
        // to it.
        const Ease other =
            runs[i].second.ease == Ease::kOutQuad ? Ease::kInOutSine : Ease::kOutQuad;
        twins[i].shortHandle.SetEase(other);
        twins[i].longHandle.SetEase(other);
      }
    }
    if (frame == 300) {
      for (size_t i = 0; i < twins.size(); i += 2) {
        twins[i].shortHandle.SetRealTime();
        twins[i].longHandle.SetRealTime();
      }
    }
    f.engine().Frame(deltas[frame % std::size(deltas)]);
    for (size_t i = 0; i < twins.size(); ++i) {
      const Twins& pair = twins[i];
      const Read& read = runs[i].first->read;
      // Twins and runs share their index. A mismatch ends the test at once, as later frames would
      // just repeat it.
      ASSERT_EQ(read(*pair.shortWay), read(*pair.longWay)) << pair.name << ", frame " << frame;
      ASSERT_EQ(pair.shortDone, pair.longDone) << pair.name << ", frame " << frame;
    }
  }
  // Guards the comparison itself: if no run ended, the completion frames would agree merely by
  // both being -1.
  int completed = 0;
  for (const Twins& pair : twins)
    completed += pair.shortDone > 0 ? 1 : 0;
  EXPECT_GT(completed, 0) << "some runs ended within the frames";
  EXPECT_LT(completed, static_cast<int>(twins.size())) << "and the endless ones ran on";
}
