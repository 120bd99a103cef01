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
    int completions = 0;
    f.engine()
        .tweens()
        .MoveX(box, 1, 0.5f)
        .SetEase(Ease::kLinear)
        .SetLoops(3, c.type)
        .OnComplete([&] { ++completions; });
    int frame = 0;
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
  for (int second = 0; second < 20; ++second) {
    f.RunFor(1);
    EXPECT_TRUE(handle.active());
    EXPECT_EQ(box.localScale.x, 1.0f) << "an even number of yoyo loops is back at the start";
  }
  f.Frames(15);
  EXPECT_EQ(box.localScale.x, 2.0f);
  EXPECT_FALSE(completed);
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
  int frame = 0;
  tweens.MoveX(box, 1, 0.5f).SetEase(Ease::kLinear).SetDelay(0.5f).OnStart([&] {
    startedOnFrame = frame;
    EXPECT_EQ(box.localPosition.x, 5.0f);
  });
  for (frame = 1; frame <= 30; ++frame)
    f.Frame();
  EXPECT_EQ(startedOnFrame, 30);
  EXPECT_EQ(box.localPosition.x, 5.0f);
  f.Frames(15);
  EXPECT_NEAR(box.localPosition.x, 3, 1e-4f);
  f.Frames(15);
  EXPECT_EQ(box.localPosition.x, 1.0f);
}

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
  EXPECT_NEAR(box.localPosition.x, 5 - 4 / 6.0f, 1e-5f);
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
  auto note = [&](std::string name) { return [&order, name] { order.push_back(name); }; };
  GameObject& box = f.Object("Box");
  // All four finish on frame 6; "early" at 0.09 s, the others at 0.1 s in creation order.
  tweens.MoveX(box, 1, 0.1f).OnComplete(note("first"));
  tweens.MoveY(box, 1, 0.09f).OnComplete(note("early"));
  tweens.Scale(box, 2, 0.1f).OnComplete(note("second"));
  tweens.Rotate(box, {0, 0, 5}, 0.1f).OnComplete(note("third"));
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
  f.Frames(59);
  EXPECT_LT(world.localPosition.x, 1.0f);
  f.Frame();
  EXPECT_EQ(world.localPosition.x, 1.0f);
}

TEST(TweenTiming, AZeroOrNegativeDurationLandsOnTheNextFrame) {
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
