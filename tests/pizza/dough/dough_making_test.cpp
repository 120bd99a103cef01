/*
 * Plays the dough scene through a fresh DoughHost in each test, advancing it frame by frame and
 * reading positions, event counts and times back from it. Most tests first read the chef's
 * dialogue, because the ingredients come into reach after it, then carry them to the bowl or stir.
 * The checks follow one chain: a pour makes a tick pop, the end of the pop brings the next
 * ingredient or the spoon, and the mixing leads out through the loading screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/flow/fade_screen.h"
#include "core/sound/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "tests/pizza/dough/dough_host.h"

namespace {

using dough_test::DoughHost;
using dough_test::IngredientNames;
namespace names = dough::names;
using engine::Vec2;
using engine::Vec3;

// Changes are seen at frame ends, so a measured time can be up to one frame late. The 1e-6 added
// to it below absorbs rounding in the summed clock.
constexpr double kFrame = 1.0 / 60;

TEST(DoughMaking, StartsWithItsEventItsLogLineAndTheJugInView) {
  DoughHost d;
  EXPECT_EQ(d.game().EventCount("DoughMaking"), 1);
  EXPECT_TRUE(d.Shown(names::kDialoguePanel)) << "the welcome dialogue opens by itself";
  EXPECT_FALSE(d.Touchable(names::kJug)) << "out of reach while it jumps in";
  d.RunFor(0.6);
  EXPECT_NEAR(d.Find(names::kJug).position().x, d.scene().jug_scene_pos->position().x, 1e-4f);
  EXPECT_TRUE(d.Touchable(names::kJug));
  for (const char* later : {"OliveOil", "Salt", "CornFlour", "Yeast"})
    EXPECT_FALSE(d.Touchable(later)) << later;
  // The text after << is evaluated when the check fails, so front() is reached with at least one
  // error in the list.
  EXPECT_TRUE(d.errors().empty()) << d.errors().front();
}

// The kitchen starts again as each of the chef's three texts ends and once more as the dialogue
// closes.
TEST(DoughMaking, EachEndOfTheChefsTextsAndTheCloseStartTheScene) {
  int starts = 0;  // outlives the host, whose log holds the count
  DoughHost d;
  // The sink is added once the host is built, so the count covers what the dialogue causes and not
  // lines logged during construction.
  d.host().log().AddSink([&](engine::LogLevel, std::string_view line) {
    if (line == "scene started") ++starts;
  });
  d.ReadDialogue();
  EXPECT_EQ(starts, 4);
}

// Each pour: the tick pops 3.3 s after the release (once), and only when its pop has ended does
// the next ingredient start to jump in.
// Each of the chef's lines shows its picture while it is typed, for a child who cannot read it.
TEST(DoughMaking, EachLineOfTheChefShowsItsPicture) {
  DoughHost d;
  for (int line = 0; line < 3; ++line) {
    SCOPED_TRACE(line);
    // The button is looked up afresh each frame and must be both active and at rest before the
    // pictures are read and it is tapped.
    ASSERT_TRUE(d.RunUntil([&] {
      engine::GameObject& ok = d.Find(names::kDialogueOk);
      return ok.activeInHierarchy() && !d.engine().tweens().IsTweening(ok);
    }));
    for (int picture = 0; picture < 3; ++picture) {
      EXPECT_EQ(d.Shown("LinePicture" + std::to_string(picture)), picture == line) << picture;
    }
    d.host().Tap(d.Find(names::kDialogueOk));
  }
}

TEST(DoughMaking, TicksPopInOrderAndEachIngredientJumpsInOnlyAfterThePreviousTick) {
  DoughHost d;
  d.ReadDialogue();
  const auto& all = IngredientNames();
  for (size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(all[i]);
    ASSERT_TRUE(d.WaitUntilReady(all[i]));
    d.CarryToBowl(all[i]);
    const double released = d.Now();
    // The last ingredient is followed by the spoon, so the same timing is checked for all the
    // hand-overs.
    engine::GameObject& next = i + 1 < all.size() ? d.Find(all[i + 1]) : d.Find(names::kSpoon);
    const Vec3 nextWaits = next.position();
    double tickStarted = -1, tickEnded = -1, nextMoved = -1;
    // Five seconds cover the 3.3 s wait and the 0.5 s pop, and leave 1.2 s in which a second
    // report or an early later tick would show.
    while (d.Now() < released + 5) {
      d.Frames(1);
      const float s = d.Tick(static_cast<int>(i)).localScale.x;
      // A time of -1 means not seen yet, so each of the three is set once, at the first frame that
      // shows the change.
      if (tickStarted < 0 && s > 0) tickStarted = d.Now();
      if (tickEnded < 0 && d.scene().tick_counter == static_cast<int>(i) + 1) tickEnded = d.Now();
      if (nextMoved < 0 && !(next.position() == nextWaits)) nextMoved = d.Now();
      for (size_t later = i + 1; later < all.size(); ++later)
        ASSERT_EQ(d.Tick(static_cast<int>(later)).localScale.x, 0) << "tick " << later;
    }
    EXPECT_NEAR(tickStarted, released + 3.3, kFrame + 1e-6);
    // With the line above, this narrows the start to between 3.3 s and about 3.317 s after the
    // release: a frame late passes, a frame early fails.
    EXPECT_GE(tickStarted, released + 3.3 - 1e-6);
    EXPECT_NEAR(tickEnded, tickStarted + 0.5, kFrame + 1e-6);
    EXPECT_GE(nextMoved, tickEnded);
    // The next object may move in the frame where the pop ends or in the one after, but no later.
    EXPECT_LE(nextMoved, tickEnded + kFrame + 1e-6);
    EXPECT_EQ(d.scene().tick_counter, static_cast<int>(i) + 1) << "the pour reported once";
    EXPECT_FLOAT_EQ(d.Tick(static_cast<int>(i)).localScale.x, 1);
  }
  EXPECT_TRUE(d.errors().empty()) << d.errors().front();
}

// Stirring to the end of the mixing animation: the spoon leaves, the fireworks go off, and the
// fade and the loading screen follow 1.5 s after "DoughMakingEnd".
TEST(DoughMaking, TheEndOfTheMixingSendsTheSpoonOffAndLeavesThroughTheLoadingScreen) {
  DoughHost d;
  d.ReadDialogue();
  d.PourAllBefore();
  ASSERT_TRUE(d.WaitUntilReady(names::kSpoon));
  engine::GameObject& spoon = d.Find(names::kSpoon);
  const Vec2 at = d.host().ScreenPointOf(spoon);
  d.host().PressAt(at);
  int frame = 0;
  const bool mixed = d.RunUntil(
      [&] {
        // The pointer sways up to 30 pixels around the grab point, one full swing in about 21
        // frames, so the spoon keeps moving while the animation runs.
        d.host().MoveTo(at + Vec2{30 * std::sin(0.3f * static_cast<float>(frame)), 0});
        ++frame;
        return d.game().EventCount("DoughMakingEnd") > 0;
      },
      10);
  ASSERT_TRUE(mixed);
  const double ended = d.Now();
  // The pointer is still pressed here, since ReleaseAt comes further down: the scene itself has to
  // take the spoon out of the child's hand.
  EXPECT_FALSE(d.spoon().is_dragable);
  EXPECT_FALSE(d.spoon().is_down);
  EXPECT_FALSE(d.Touchable(names::kSpoon));
  EXPECT_FALSE(d.scene().mixingLayer->GetComponent<engine::Animator>()->enabled());
  EXPECT_EQ(d.scene().mixingLayer->GetComponent<engine::Image>()->picture, "dough_mix_3");
  bool fireworks = false;
  // One playing effect is enough, and empty entries in the list are skipped.
  for (const auto& effect : SoundManager::instance->fireworks)
    fireworks = fireworks || (effect && effect->isPlaying());
  EXPECT_TRUE(fireworks);
  d.host().ReleaseAt(at);
  auto& cover =
      *d.engine().FindObjectOfType<FadeScreen>()->gameObject().GetComponent<engine::Image>();
  ASSERT_TRUE(d.RunUntil([&] { return d.Shown(names::kLoading); }));
  EXPECT_NEAR(d.Now(), ended + 1.5, kFrame + 1e-6);
  EXPECT_TRUE(cover.enabled());
  EXPECT_LT(cover.alpha(), 0.1f) << "the fade has just started";
  d.RunFor(1);
  // Read before the wait for the next scene, while the spoon's own scene is still the one loaded.
  EXPECT_NEAR(spoon.position().x, DoughMaking::kSpoonLeavesX, 1e-3f);
  EXPECT_EQ(d.game().EventCount("DoughMakingEnd"), 1);
  ASSERT_TRUE(d.RunUntil([&] { return d.engine().sceneName() == names::kNextScene; }, 8));
  EXPECT_TRUE(d.errors().empty()) << d.errors().front();
}

TEST(DoughMaking, HomeLeavesForTheMainMenuTwoAndAHalfSecondsLater) {
  DoughHost d;
  d.ReadDialogue();
  const double tapped = d.Now();
  d.host().Tap(d.Find(names::kHome));
  ASSERT_TRUE(d.RunUntil([&] { return d.engine().sceneName() == "1MainMenu"; }, 4));
  // The expected time is about 2.517 s after the tap, with one frame allowed for the tap itself.
  // Two frames of tolerance accept roughly 2.483 to 2.55 s.
  EXPECT_NEAR(d.Now(), tapped + kFrame + 2.5, 2 * kFrame + 1e-6);
}

TEST(DoughMaking, AMissingTickIsReportedAndTheNextIngredientStillComes) {
  DoughHost d([](engine::Engine& e) { e.FindObjectOfType<DoughMaking>()->ticks.clear(); });
  d.ReadDialogue();
  ASSERT_TRUE(d.WaitUntilReady(names::kJug));
  d.CarryToBowl(names::kJug);
  // With no tick to pop, the oil must still come, or the child would be stuck after the first
  // pour.
  ASSERT_TRUE(d.WaitUntilReady(names::kOliveOil));
  // Must be an ASSERT: the next line calls front() whether or not the check passes, and that needs
  // an error in the list.
  ASSERT_FALSE(d.errors().empty());
  EXPECT_NE(d.errors().front().find("dough making ticks"), std::string::npos) << d.errors().front();
}

// The dialogue starts the scene again after each text; the jug that has poured stays gone.
TEST(DoughMaking, StartingTheSceneAgainAfterTheJugHasPouredLeavesTheJugAway) {
  DoughHost d;
  d.ReadDialogue();
  ASSERT_TRUE(d.WaitUntilReady(names::kJug));
  d.CarryToBowl(names::kJug);
  // Long enough for the pour, the 3.3 s wait and the 0.5 s pop to be over before the scene is
  // started again.
  d.RunFor(5);
  d.scene().StartScene();
  d.RunFor(1);
  // The jug leaves to the same x as the spoon, hence the spoon's constant.
  EXPECT_NEAR(d.Find(names::kJug).position().x, DoughMaking::kSpoonLeavesX, 1e-3f);
  EXPECT_FALSE(d.Touchable(names::kJug));
}

}  // namespace
