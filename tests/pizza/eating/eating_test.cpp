#include <gtest/gtest.h>

#include "core/idle/hint_hand.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/sim/autoplay/player.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/sound/sound_manager.h"
#include "pizza/eating/eating_layout.h"
#include "pizza/eating/eating_names.h"
#include "pizza/eating/eating_scene.h"
#include "pizza/eating/eating_toppings.h"
#include "pizza/pieces/topping_rows.h"
#include "pizza/selection/pizza_rows.h"
#include "platform/audio/audio_source.h"
#include "platform/backends/sdl/offscreen.h"
#include "platform/input/touch_area.h"
#include "tests/kit/game_host.h"

namespace {

namespace names = eating::names;

// The real "10Eating" beside empty scenes under the names it leaves for, with the shape, the
// pizza and its toppings set as the scenes before it would have, loaded and started.
struct EatingHost : kit::GameHost {
  explicit EatingHost(int shape = 0, engine::PreferenceValues saved = {},
                      void (*toppings)(GameManager&) = nullptr)
      : kit::GameHost(kit::SceneBeside(names::kScene, BuildEatingScene,
                                       {names::kNextScene, names::kHomeScene, "1MainMenu"}),
                      std::move(saved)) {
    // GameManager is one shared instance, so it is reset first and then given the shape and
    // toppings. The order matters: a reset after them could wipe what the test asked for, and
    // loading before them would start the scene without them.
    GameManager::Instance().ResetForNewPizza();
    GameManager::Instance().selectedShape = shape;
    if (toppings) toppings(GameManager::Instance());
    Load(0);
    host().Frame();  // started
  }
  // Clears the shared state again, so this pizza's flags don't reach the next host.
  ~EatingHost() { GameManager::Instance().ResetForNewPizza(); }

  EatingScene& Scene() { return *Require("EatingScene").GetComponent<EatingScene>(); }
  engine::GameObject& Spot(int i) { return Require(names::kBiteSpotPrefix + std::to_string(i)); }
  // The mask is looked up below its spot and must be active together with its parents, so a mask
  // under a hidden spot doesn't count as bitten.
  bool Bitten(int i) { return Spot(i).FindChild(names::kBiteMask)->activeInHierarchy(); }
  void Choose(int cuts) {
    // These 2 s pass before the tap, so tests that measure the cutting take their start time after
    // Choose returns.
    host().RunFor(2);
    host().Tap(Require(names::kSliceButtonPrefix + std::to_string(cuts)));
  }
  // Chooses the cuts and waits for them and for the short overlay to be gone.
  void CutAndWait(int cuts) {
    Choose(cuts);
    // One second for each line, 0.5 s until the overlay shows, 1 / 0.15 = 6.67 s for the overlay
    // to fill and 0.2 s to spare. One cut waits about 8.4 s.
    host().RunFor(cuts * 1.0 + 0.5 + 1 / 0.15 + 0.2);
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(Scene().canEat);
    ASSERT_FALSE(Shown(names::kLoadingNew));
  }
  void Bite(int i) {
    host().Tap(Spot(i));
    host().Frame();
  }
};

TEST(EatingScene, ThreeCutsDrawThreeLinesOneAfterAnother) {
  EatingHost s(2);
  EXPECT_EQ(s.EventCount("EatingScene"), 1);
  EXPECT_TRUE(SoundManager::instance->bg_1->isPlaying());
  EatingScene& scene = s.Scene();
  ASSERT_EQ(scene.lines.size(), 4u);
  EXPECT_EQ(scene.lines[0].get(), scene.p3_lines[0].get()) << "the heart's set";
  s.Choose(3);
  const double chosenAt = s.engine().time().time;
  // A second choice while the knife cuts changes nothing.
  s.host().Tap(s.Require(std::string(names::kSliceButtonPrefix) + "1"));
  // Still the first choice of three, not the one cut tapped after it.
  EXPECT_EQ(scene.reqNumberOfLines, 3);
  // The choice is saved at once, which is what keeps the hint away in later games.
  EXPECT_EQ(s.engine().preferences().GetInt(prefs::kGridHandInd), 1);
  // Each wait is worked out from chosenAt rather than from the last stop, so frame rounding
  // doesn't add up. For k = 1 it runs to 1.5 s after the choice, the middle of the second line.
  for (int k = 0; k < 3; ++k) {
    // Half way through line k: it grows, the ones after it have not started, the knife is out.
    s.host().RunFor(chosenAt + k + 0.5 - s.engine().time().time);
    SCOPED_TRACE(k);
    EXPECT_NEAR(scene.lines[k]->localScale.y, 0.5f, 0.05f);
    for (int later = k + 1; later < 4; ++later)
      EXPECT_EQ(scene.lines[later]->localScale.y, 0);
    EXPECT_TRUE(scene.knife->activeInHierarchy());
    // Only finished lines are counted, so the line still growing is left out.
    EXPECT_EQ(scene.linesDrawn, k);
    EXPECT_FALSE(scene.canEat);
  }
  // From 2.5 s to 3.1 s after the choice, just past the end of the third line.
  s.host().RunFor(0.6);
  EXPECT_EQ(scene.linesDrawn, 3);
  EXPECT_FLOAT_EQ(scene.lines[2]->localScale.y, 1);
  EXPECT_EQ(scene.lines[3]->localScale.y, 0);
  EXPECT_TRUE(scene.canEat);
  EXPECT_FALSE(scene.knife->activeInHierarchy());
  EXPECT_TRUE(s.Shown(names::kCelebration));
  // Now 3.6 s after the choice; the overlay comes half a second after the last cut.
  s.host().RunFor(0.5);
  EXPECT_TRUE(s.Shown(names::kLoadingNew));
  EXPECT_TRUE(s.Shown(names::kPrompt));
}

TEST(EatingScene, TapsBeforeTheCuttingEndsDoNothing) {
  EatingHost s;
  s.Bite(0);
  s.Choose(2);
  // Two cuts take 2 s, so this bite falls while the second line is being drawn.
  s.host().RunFor(1.2);
  s.Bite(1);
  EXPECT_EQ(s.Scene().tapCounter, 0);
  EXPECT_FALSE(s.Bitten(0));
  EXPECT_FALSE(s.Bitten(1));
}

// A spot bitten twice counts once; the 5th bite stops the steam, the 9th starts the eating by
// itself, and later taps still count until it reaches them; then the pay and the loading screen.
TEST(EatingScene, BitesStopTheSteamThenThePizzaEatsItselfAndPays) {
  EatingHost s;
  s.CutAndWait(1);
  EatingScene& scene = s.Scene();
  s.Bite(0);
  s.Bite(0);
  EXPECT_EQ(scene.tapCounter, 1);
  EXPECT_TRUE(s.Bitten(0));
  // Spots 1 to 3 bring the count to four, one short of stopping the steam.
  for (int i = 1; i < 4; ++i)
    s.Bite(i);
  EXPECT_TRUE(scene.smoke->isEmitting());
  s.Bite(4);
  EXPECT_FALSE(scene.smoke->isEmitting());
  // Three more bites make eight, the last count at which the pizza still waits for the player.
  for (int i = 5; i < 8; ++i)
    s.Bite(i);
  EXPECT_FALSE(scene.autoEaten);
  s.Bite(8);
  EXPECT_TRUE(scene.autoEaten);
  s.Bite(11);  // not reached yet by the eating
  EXPECT_EQ(scene.tapCounter, 10);
  EXPECT_EQ(s.EventCount("EatingSceneEnd"), 0);
  // The eating takes a quarter of a second for each of the twelve spots, 3 s in all, plus a small
  // margin.
  s.host().RunFor(12 * 0.25 + 0.1);
  for (int i = 0; i < 12; ++i)
    EXPECT_TRUE(s.Bitten(i)) << i;
  EXPECT_EQ(s.EventCount("EatingSceneEnd"), 1);
  EXPECT_TRUE(s.Shown("LoadingScreen"));
  // The loading screen fills in 1 / 0.15 s, about 6.67 s, and then the scene changes.
  s.host().RunFor(1 / 0.15 + 0.1);
  EXPECT_EQ(s.engine().sceneName(), names::kNextScene);
  // Exactly one logged error is expected here, with the text "false". The size is tested first, so
  // an empty list is not indexed.
  EXPECT_TRUE(s.errors().size() == 1 && s.errors()[0] == "false") << s.errors().size();
}

// The prompt's words come with a hand on a spot to bite, once the overlay is gone; a bite sends
// it away, and a child who waits is shown the first spot still to bite. A tap on a gap answers.
TEST(EatingScene, AHandShowsWhereToBiteAndComesBackWhenTheChildWaits) {
  EatingHost s;
  s.CutAndWait(1);
  EXPECT_TRUE(s.Shown(names::kBiteHand)) << "with the prompt";
  auto& hand = *s.Require(names::kBiteHand).GetComponent<HintHand>();
  // Spot 2 lies at the rim's right, nearest the words and clear of the steam over the top.
  EXPECT_EQ(hand.to.get(), &s.Spot(2));
  s.Bite(2);
  EXPECT_FALSE(s.Shown(names::kBiteHand)) << "a bite sends it away";
  s.Bite(0);
  s.host().RunFor(5.5);
  EXPECT_FALSE(s.Shown(names::kBiteHand)) << "not before the wait is over";
  s.host().RunFor(0.6);
  EXPECT_TRUE(s.Shown(names::kBiteHand));
  EXPECT_TRUE(hand.to.get() == &s.Spot(1) || hand.to.get() == &s.Spot(3))
      << "a spot still to bite, on the right";

  SoundManager::instance->StopAll_LoopingSounds();
  const int counted = s.Scene().tapCounter;
  s.Bite(0);
  EXPECT_EQ(s.Scene().tapCounter, counted) << "a gap is not a bite";
  bool clicked = false;
  for (const auto& click : SoundManager::instance->list_click_sounds)
    clicked = clicked || (click && click->isPlaying());
  EXPECT_TRUE(clicked) << "a tap on a gap is heard";
}

TEST(EatingScene, ThePayIsFifteenToFortyNine) {
  for (uint64_t seed : {1u, 7u, 42u, 1234u, 99999u}) {
    EatingHost s(0, {{std::string(prefs::kAvailableDollars), 100}});
    // Seeded before the cutting and eating, so the pay drawn later is the same in each run. The
    // five seeds are samples of the range, not a proof of it.
    s.engine().random().Seed(seed);
    s.CutAndWait(1);
    for (int i = 0; i < 9; ++i)
      s.Bite(i);
    // Nine bites start the automatic eating, which needs about 3 s before it pays.
    s.host().RunFor(4);
    // The saved 100 is taken off, which leaves only what this pizza earned.
    const int paid = GameManager::GetAvailableCoins() - 100;
    EXPECT_GE(paid, 15) << seed;
    EXPECT_LE(paid, 49) << seed;
  }
}

TEST(EatingScene, TheSliceHintShowsOnlyUntilTheFirstChoiceEver) {
  {
    // The inner block destroys this host before the second one is made, so the two don't overlap
    // on the shared GameManager.
    EatingHost first;
    EXPECT_TRUE(first.Shown(names::kGridHand));
    first.Choose(1);
    EXPECT_FALSE(first.Shown(names::kGridHand));
  }
  // A saved 1 stands for a choice made in an earlier game, so the hint is hidden from the start.
  EatingHost later(0, {{std::string(prefs::kGridHandInd), 1}});
  EXPECT_FALSE(later.Shown(names::kGridHand));
}

// The toppings shown are exactly the flags set, on the chosen shape only.
TEST(EatingScene, ShowsExactlyTheToppingsRecorded) {
  struct Case {
    const char* pizza;
    int shape;
    void (*set)(GameManager&);
  };
  const Case cases[] = {
      {"plain", 0, [](GameManager&) {}},
      {"Pepperoni", 1, [](GameManager& g) { g.isPeproniAdded = g.isOliveAdded = true; }},
      {"Hawaiian", 2,
       [](GameManager& g) {
         g.isHawaiianPeperroniAdded = g.isHawaiianTomatoAdded = g.isHawaiianOliveAdded = true;
       }},
      {"Supreme", 3,
       [](GameManager& g) {
         g.isSupremeLeavesAdded = g.isSupremeMiniOliveAdded = g.isSupremeCapsicumAdded = true;
       }},
      {"Texan", 4,
       [](GameManager& g) {
         g.isTexanCapsicumRedAdded = g.isTexanCapsicumGreenAdded = g.isTexanOliveAdded =
             g.isTexanPeperoniAdded = true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pizza);
    EatingHost s(c.shape, {}, c.set);
    EatingScene& scene = s.Scene();
    const GameManager& game = GameManager::Instance();
    for (int shape = 0; shape < 5; ++shape) {
      EXPECT_EQ(scene.AllPizza[shape]->activeInHierarchy(), shape == c.shape);
      EXPECT_EQ(scene.cheeseOfAllPizza[shape]->activeInHierarchy(), shape == c.shape);
      for (const auto& group : eating::ToppingLists()) {
        EXPECT_EQ((scene.*group.list)[shape]->activeInHierarchy(),
                  shape == c.shape && topping_rows::Added(game, group.topping))
            << topping_rows::kToppings[static_cast<size_t>(group.topping)].baked << " on shape "
            << shape;
      }
    }
    EXPECT_TRUE(s.errors().empty()) << s.errors().front();
  }
}

TEST(EatingScene, HomeSendsTheLevelAndGoesToTheModeSelection) {
  EatingHost s;
  // Set after the host is made, since its constructor resets the GameManager. The number becomes
  // the end of the event name, LevelComplete6.
  GameManager::Instance().selectedPizza = 6;
  s.host().Tap(s.Require(names::kHome));
  // Checked right after the tap: the event goes out then, not when the scene is left.
  EXPECT_EQ(s.EventCount("LevelComplete6"), 1);
  // This wait and the next enclose the change of scene, which has to fall between 2.4 s and 2.6 s
  // after the tap.
  s.host().RunFor(2.4);
  EXPECT_EQ(s.engine().sceneName(), names::kScene);
  s.host().RunFor(0.2);
  EXPECT_EQ(s.engine().sceneName(), names::kHomeScene);
}

TEST(EatingScene, AWrongShapeIsLoggedAndTheChoiceRefused) {
  // The shapes run from 0 to 4, so 9 has no pizza and no lines to cut.
  EatingHost s(9);
  EXPECT_FALSE(s.errors().empty());
  s.Choose(2);
  EXPECT_EQ(s.Scene().reqNumberOfLines, 0);
}

TEST(EatingScene, AutoplayCutsEatsAndReachesTheNextPizza) {
  EatingHost s(3);
  sim::AutoplayOptions options;
  sim::autoplay::Player player(s.host(), options);
  player.SceneLoaded();
  // A limit of 60 s of game time, so a player that gets stuck fails the check below instead of
  // looping for ever.
  const double until = s.engine().time().time + 60;
  while (s.engine().sceneName() == names::kScene && s.engine().time().time < until) {
    // When the player reports that it did nothing, the loop runs a frame itself; otherwise game
    // time would stand still and the limit would not be reached.
    if (!sim::autoplay::PlayEating(player)) s.host().Frame();
  }
  EXPECT_EQ(s.engine().sceneName(), names::kNextScene);
  EXPECT_EQ(s.EventCount("EatingSceneEnd"), 1);
}

// With TK_SCREENSHOT_DIR set, draws the eating scene of every pizza, as its toppings leave it.
TEST(EatingScene, ScreenshotsOfEveryPizza) {
  const char* dir = std::getenv("TK_SCREENSHOT_DIR");
  if (!dir) GTEST_SKIP() << "TK_SCREENSHOT_DIR not set";
  for (int pizza = 0; pizza < pizza_rows::kPizzaCount; ++pizza) {
    // Every topping the pizza offers, as the toppings scene leaves it when all are put on; the
    // host takes a plain function, so the pizza is handed over in a static.
    static int drawn;
    drawn = pizza;
    EatingHost s(pizza % 5, {}, [](GameManager& g) {
      for (int i = 0; i < topping_rows::kToppingCount; ++i) {
        if (topping_rows::kToppings[static_cast<size_t>(i)].pizzas.Has(drawn))
          topping_rows::NoteAdded(g, i);
      }
    });
    s.host().RunFor(2);
    const std::filesystem::path file =
        std::filesystem::path(dir) / ("10Eating-pizza" + std::to_string(pizza) + ".png");
    std::string error;
    EXPECT_TRUE(engine::WritePng(s.engine(), file, &error)) << error;
  }
}

}  // namespace
