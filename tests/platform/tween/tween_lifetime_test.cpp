/*
 * Checks how tweens end other than by running out: through kills, through the loss of their
 * target, and through callbacks that change the set of tweens during an update. A tween that ends
 * early must stop writing and must not run its completion callback, so the tests compare object
 * values, completion records, handles and the manager's active count. A kill shows in the handle
 * at once, whereas a destroyed component's tween stays counted until a later update finds the
 * target gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/tween_manager.h"
#include "tests/kit/fixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::TweenHandle;
using engine::TweenManager;
using kit::GameObject;
using kit::Vec3;

TEST(TweenLifetime, KillingStopsWhereTheTweenIsAndNeverCompletes) {
  struct Case {
    std::string name;
    std::function<void(TweenManager&, GameObject&, TweenHandle)> kill;
    // Tells whether this way of killing reaches the fade on the box's picture as well as the move.
    bool fadeKilledToo;
  };
  const Case cases[] = {
      {"by object", [](TweenManager& t, GameObject& o, TweenHandle) { t.Kill(o); }, true},
      {"by handle", [](TweenManager&, GameObject&, TweenHandle h) { h.Kill(); }, false},
      {"through the manager", [](TweenManager& t, GameObject&, TweenHandle h) { t.Kill(h); },
       false},
      {"all", [](TweenManager& t, GameObject&, TweenHandle) { t.KillAll(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::Fixture f;
    auto& tweens = f.engine().tweens();
    GameObject& box = f.Object("Box").Picture("box", {1, 1});
    auto& image = *box.GetComponent<engine::Image>();
    // Used to watch the callback's lifetime: this variable is one owner and the copy captured
    // below is another, so a count of 1 means that the callback has been destroyed.
    auto released = std::make_shared<int>(0);
    int moveCompletions = 0, fadeCompletions = 0;
    auto move = tweens.MoveX(box, 1, 0.5f).OnComplete([&, released] { ++moveCompletions; });
    // The picture's fade belongs to the same object, so killing by object takes it too.
    tweens.Fade(image, 0, 0.5f).OnComplete([&] { ++fadeCompletions; });
    f.Frames(10);
    const float x = box.localPosition.x, alpha = image.color.a;
    EXPECT_TRUE(tweens.IsTweening(box));
    c.kill(tweens, box, move);
    EXPECT_FALSE(move.active());
    EXPECT_EQ(released.use_count(), 1) << "the callback's captures are released at once";
    // A handle to a tween that has gone does nothing.
    move.SetEase(Ease::kInBack).SetLoops(3).OnComplete([&] { ++moveCompletions; }).Kill();
    f.Frames(40);
    EXPECT_EQ(moveCompletions, 0);
    EXPECT_EQ(box.localPosition.x, x);
    EXPECT_EQ(fadeCompletions, c.fadeKilledToo ? 0 : 1);
    // A fade that was spared runs out within the 50 frames and reaches 0. A killed one keeps the
    // alpha it had at frame 10.
    EXPECT_EQ(image.color.a, c.fadeKilledToo ? alpha : 0.0f);
    EXPECT_EQ(tweens.activeCount(), 0u);
    EXPECT_FALSE(tweens.IsTweening(box));
  }
}

TEST(TweenLifetime, TweensOfDestroyedTargetsAreDroppedSilently) {
  kit::Fixture f({.extraScenes = {"Next"}});
  auto& tweens = f.engine().tweens();
  GameObject& doomed = f.Object("Doomed");
  GameObject& pictured = f.Object("Pictured").Picture("box", {1, 1});
  GameObject& kept = f.Object("Kept");
  // This object is carried into the next scene, so its tween must go on and complete, while the
  // one on "Unloaded" goes with its scene.
  f.engine().KeepAcrossLoads(kept);
  GameObject& unloaded = f.Object("Unloaded");
  std::vector<std::string> completed;
  // The name is captured by value because the callback runs long after the argument has gone; the
  // list is shared by reference.
  auto note = [&](std::string name) { return [&completed, name] { completed.push_back(name); }; };
  tweens.Move(doomed, {1, 1, 0}, 0.5f).OnComplete(note("doomed"));
  // A value tween writes to no field, so here the owning object alone decides how long it lives.
  tweens.Value(doomed, 0.f, 1.f, 0.5f, [](float) {}).OnComplete(note("doomed value"));
  tweens.Fade(*pictured.GetComponent<engine::Image>(), 0, 0.5f).OnComplete(note("picture"));
  tweens.Scale(unloaded, 2, 0.5f).OnComplete(note("unloaded"));
  tweens.Scale(kept, 2, 0.5f).OnComplete(note("kept"));
  f.Frames(10);
  f.engine().Destroy(doomed);
  f.engine().Destroy(pictured);
  f.Frame();
  f.engine().LoadScene("Next");
  // Eleven of the 30 frames each tween needs have run. Thirty more would let any of them complete
  // that had wrongly survived.
  f.Frames(30);
  EXPECT_EQ(completed, std::vector<std::string>{"kept"});
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST(TweenLifetime, AComponentDestroyedOnItsOwnDropsItsTweensAtTheNextUpdate) {
  kit::Fixture f;
  auto& tweens = f.engine().tweens();
  GameObject& box = f.Object("Box").Picture("box", {1, 1});
  auto& image = *box.GetComponent<engine::Image>();
  bool fadeCompleted = false, moveCompleted = false;
  // Two loops make this fade last a whole second, so it is far from done when its picture goes.
  auto fade = tweens.Fade(image, 0, 0.5f).SetLoops(2, LoopType::kYoyo).OnComplete([&] {
    fadeCompleted = true;
  });
  tweens.Move(box, {1, 1, 0}, 0.5f).OnComplete([&] { moveCompleted = true; });
  f.Frames(10);  // both well into their runs
  f.engine().Destroy(image);
  f.Frame();  // the picture goes at the end of this frame
  EXPECT_EQ(tweens.activeCount(), 2u) << "counted until an update finds the target gone";
  EXPECT_TRUE(fade.active());
  // The last frame's tween step ran before the picture was removed, so this is the first update
  // that misses the target.
  f.Frame();
  EXPECT_EQ(tweens.activeCount(), 1u);
  EXPECT_FALSE(fade.active());
  // The fade had at most 50 frames left at frame 10, so it would have completed by now if it were
  // still alive.
  f.Frames(60);
  EXPECT_FALSE(fadeCompleted);
  EXPECT_TRUE(moveCompleted);
  EXPECT_EQ(box.localPosition, Vec3(1, 1, 0));
}

TEST(TweenLifetime, CallbacksMayKillAndCreateTweens) {
  kit::Fixture f;
  auto& tweens = f.engine().tweens();
  GameObject& box = f.Object("Box");
  GameObject& other = f.Object("Other");
  std::vector<std::string> order;
  // Declared ahead of the callbacks, which hold them by reference and only use them once they have
  // been assigned.
  TweenHandle sameFrame, longer, again;
  // "first" finishes before "same frame" within frame 6 and kills it and a longer one; then
  // sends the box back, which starts on the next frame from where the box ended.
  tweens.MoveX(box, 2, 0.09f).OnComplete([&] {
    order.push_back("first");
    sameFrame.Kill();
    tweens.Kill(other);
    again = tweens.MoveX(box, 0, 0.1f).OnComplete([&] { order.push_back("again"); });
  });
  sameFrame = tweens.Scale(box, 3, 0.1f).OnComplete([&] { order.push_back("same frame"); });
  longer = tweens.Scale(other, 3, 1).OnComplete([&] { order.push_back("longer"); });
  f.Frames(6);
  // The 0.09 s tween is due after 5.4 frames and the 0.1 s one after 6, so both end on frame 6.
  // The kill comes between them and still cancels the second completion.
  EXPECT_EQ(order, std::vector<std::string>{"first"});
  EXPECT_FALSE(sameFrame.active());
  EXPECT_FALSE(longer.active());
  EXPECT_TRUE(again.active());
  EXPECT_EQ(box.localPosition.x, 2.0f) << "made during the frame, so it waits";
  // "again" lasts six frames counted from frame 7, so it ends on frame 12.
  f.Frames(6);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "again"}));
  EXPECT_EQ(box.localPosition.x, 0.0f);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST(TweenLifetime, UpdateCallbacksMayKillTheirOwnTweenOrEveryTween) {
  kit::Fixture f;
  auto& tweens = f.engine().tweens();
  GameObject& box = f.Object("Box");
  int updates = 0;
  bool completed = false;
  // The handle is stored before the callback is attached, since the callback kills its own tween
  // through it.
  TweenHandle self = tweens.MoveX(box, 1, 1).SetEase(Ease::kLinear);
  self.OnUpdate([&] {
        if (++updates == 3) self.Kill();
      })
      .OnComplete([&] { completed = true; });
  f.Frames(10);
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(completed);
  // The third update moved the box before its callback ran, so x rests at 3 / 60, which is 0.05.
  EXPECT_NEAR(box.localPosition.x, 3 / 60.0f, 1e-6f);

  // Killing everything from a callback stops tweens later in the same walk as well, and new
  // tweens made after that still run.
  GameObject& a = f.Object("A");
  GameObject& b = f.Object("B");
  tweens.MoveX(a, 1, 1).OnUpdate([&] {
    // This also kills the tween whose callback is running. If that one lived on, it would wipe out
    // the new MoveY again on each frame.
    tweens.KillAll();
    tweens.MoveY(b, 1, 0.1f);
  });
  tweens.MoveX(b, 1, 1);
  f.Frame();
  EXPECT_EQ(b.localPosition.x, 0.0f);
  // The new tween lasts 0.1 s and starts on the frame after it was made, so it needs exactly these
  // six.
  f.Frames(6);
  EXPECT_EQ(b.localPosition.y, 1.0f);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST(TweenLifetime, ManyTweensComingAndGoingKeepTheirOwnTargets) {
  // Kills leave gaps that are swept later; handles and values must stay matched throughout.
  kit::Fixture f;
  auto& tweens = f.engine().tweens();
  std::vector<GameObject*> boxes;
  std::vector<TweenHandle> handles;
  for (int i = 0; i < 40; ++i) {
    boxes.push_back(&f.Object("Box" + std::to_string(i)).object());
    handles.push_back(tweens.MoveX(*boxes.back(), static_cast<float>(i), 0.5f));
  }
  // The index decides the fate: even boxes are killed by handle before any update, 1, 5, 9 and so
  // on by object after one frame, and 3, 7, 11 and so on run their full 30 frames.
  for (int i = 0; i < 40; i += 2)
    handles[static_cast<size_t>(i)].Kill();
  f.Frame();
  for (int i = 1; i < 40; i += 4)
    tweens.Kill(*boxes[static_cast<size_t>(i)]);
  f.Frames(29);
  for (int i = 0; i < 40; ++i) {
    const float x = boxes[static_cast<size_t>(i)]->localPosition.x;
    if (i % 2 == 0) {
      EXPECT_EQ(x, 0.0f) << i;
    } else if (i % 4 == 1) {
      // One frame took these boxes off 0, and the kill left them short of their target i.
      EXPECT_GT(x, 0.0f) << i;
      EXPECT_LT(x, static_cast<float>(i)) << i;
    } else {
      EXPECT_EQ(x, static_cast<float>(i)) << i;
    }
  }
  EXPECT_EQ(tweens.activeCount(), 0u);
}

}  // namespace
