/*
 * Plays the pizza baking scene in simulated time and checks what is shown, lit, heard and logged
 * after each step. Each test builds a BakingHost, which loads and starts the scene at once, so
 * toppings and shape must be set on the shared GameManager before the host is made. The usual path
 * is the oven button twice, On, a wait, Off, then the oven button twice more, after which the
 * loading screen leads to the next scene. The host's destructor resets the GameManager for the
 * next pizza.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/sim/autoplay/player.h"
#include "core/flow/fade_screen.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "tests/pizza/baking/baking_host.h"

namespace {

using baking_test::BakingHost;
namespace names = baking::names;

// Indexed by selectedShape and also used as the ending of picture names, so the order matters:
// shape 2 is "heart" and gives "pizza_base_heart".
constexpr const char* kShapes[] = {"round", "square", "heart", "star", "flower"};
// Every topping group of the scene, by object name.
constexpr const char* kGroups[] = {
    "Olives",           "Capsicum",           "Pepperoni",          "Mushrooms",
    "HawaiianPeperoni", "HawaiianTomato",     "HawaiianMiniOlives", "HawaiianOlives",
    "SupremeCapsicum",  "SupremeLeaves",      "SupremeMiniOlives",  "SupremeOlives",
    "SupremePeperoni",  "TexanCapsicumGreen", "TexanCapsicumRed",   "TexanCapsicumOrange",
    "TexanLeaves",      "TexanMiniOlives",    "TexanOlives",        "TexanPeperoni"};

// Sets twenty flags, one for each entry of kGroups. They live in the GameManager singleton, so
// this has to run before the host that should show them is constructed.
void SetEveryTopping(GameManager& g) {
  for (bool* flag : {&g.isOliveAdded,
                     &g.isCapsicumAdded,
                     &g.isPeproniAdded,
                     &g.isMushroomAdded,
                     &g.isHawaiianPeperroniAdded,
                     &g.isHawaiianTomatoAdded,
                     &g.isHawaiianOliveAdded,
                     &g.isHawaiianMiniOliveAdded,
                     &g.isSupremeLeavesAdded,
                     &g.isSupremeOliveAdded,
                     &g.isSupremeMiniOliveAdded,
                     &g.isSupremePeperoniAdded,
                     &g.isSupremeCapsicumAdded,
                     &g.isTexanPeperoniAdded,
                     &g.isTexanOliveAdded,
                     &g.isTexanLeavesAdded,
                     &g.isTexanMiniOliveAdded,
                     &g.isTexanCapsicumRedAdded,
                     &g.isTexanCapsicumGreenAdded,
                     &g.isTexanCapsicumOrangeAdded}) {
    *flag = true;
  }
}

// Every piece's picture, by piece name.
std::map<std::string, std::string> PiecePictures(BakingHost& s) {
  std::map<std::string, std::string> pictures;
  for (const char* group : kGroups) {
    // Pieces are named by group and one digit, "Olives0" to "Olives4", which makes 100 entries for
    // the 20 groups. A missing piece ends the test, because PictureOf goes through Require.
    for (int piece = 0; piece < 5; ++piece) {
      const std::string name = group + std::to_string(piece);
      pictures[name] = s.PictureOf(name);
    }
  }
  return pictures;
}

// One complete play in which every step relies on the presses before it. Deadlines are often
// checked in pairs, with one wait that stops just short of the moment and a second that steps just
// past it.
TEST(PizzaBakingScene, FromTheFirstPressToTheEatingInGameTime) {
  BakingHost s;
  EXPECT_EQ(s.EventCount("BakingPizzaScene_Start"), 1);
  EXPECT_TRUE(SoundManager::instance->bg_4->isPlaying());
  EXPECT_TRUE(s.Shown(names::kCover));
  EXPECT_TRUE(s.Shown(names::kHands[0]));
  EXPECT_FALSE(s.Lit(names::kOn));
  EXPECT_FALSE(s.Lit(names::kOff));

  // Presses that come too early do nothing.
  s.Press(names::kOn);
  s.Press(names::kOff);
  EXPECT_TRUE(s.Shown(names::kCover));

  s.Press(names::kOvenButton);
  EXPECT_FALSE(s.Shown(names::kCover)) << "open";
  EXPECT_FALSE(s.Shown(names::kMarks[0]));
  EXPECT_TRUE(s.Shown(names::kMarks[1]));
  EXPECT_FALSE(s.Shown(names::kHands[0]));
  EXPECT_TRUE(s.Shown(names::kHands[1]));

  s.Press(names::kOvenButton);
  EXPECT_FALSE(s.Lit(names::kOvenButton));
  EXPECT_FALSE(s.Shown(names::kHands[1]));
  // The tray needs 0.5 s to slide in. The checks at about 0.45 s and 0.55 s enclose that moment,
  // so a landing that is clearly early or late fails one of them.
  s.host().RunFor(0.45);
  EXPECT_FALSE(s.Lit(names::kOn)) << "not before the tray lands";
  s.host().RunFor(0.1);
  EXPECT_TRUE(s.Lit(names::kOn));
  EXPECT_TRUE(s.Shown(names::kHands[2]));
  const engine::GameObject& tray = s.Require(names::kTray);
  // Compared exactly, not within a tolerance: the tray must end on the marker's own position and
  // scale, not merely near them.
  EXPECT_EQ(tray.position(), s.Require(names::kTrayIn).position());
  EXPECT_EQ(tray.localScale, s.Require(names::kTrayIn).localScale);

  s.Press(names::kOn);
  const double onAt = s.Now();
  EXPECT_TRUE(s.Shown(names::kCover)) << "closed";
  EXPECT_FALSE(s.Lit(names::kOn));
  EXPECT_FALSE(s.Shown(names::kHands[2]));
  EXPECT_TRUE(SoundManager::instance->oven_sound->isPlaying());
  EXPECT_TRUE(s.Require(names::kSmoke).GetComponent<engine::ParticleEffect>()->isEmitting());
  // Baking ends 2.5 s after On. This stops at about 2.45 s, and the next 0.1 s carries the clock
  // to about 2.55 s, when the cheese has been swapped and Off is lit.
  s.host().RunFor(2.45);
  EXPECT_FALSE(s.Lit(names::kOff)) << "not baked before 2.5 s";
  EXPECT_TRUE(s.Shown(names::kCheese));
  s.host().RunFor(0.1);
  EXPECT_TRUE(s.Lit(names::kOff));
  EXPECT_FALSE(s.Shown(names::kCheese));
  EXPECT_TRUE(s.Shown(names::kBakedCheese));
  EXPECT_FALSE(SoundManager::instance->oven_sound->isPlaying());
  // Measured from On, so the time already spent is taken off: with about 2.55 s gone, this runs
  // about 1.5 s more.
  s.host().RunFor(onAt + 4.05 - s.Now());
  EXPECT_FALSE(s.Shown(names::kBar)) << "the bar's frame goes once it is full";
  EXPECT_TRUE(s.Shown(names::kHands[3]));

  s.Press(names::kOff);
  EXPECT_FALSE(s.Lit(names::kOff));
  EXPECT_FALSE(s.Shown(names::kHands[3]));
  EXPECT_TRUE(s.Shown(names::kHands[4]));
  EXPECT_TRUE(s.Lit(names::kOvenButton));
  EXPECT_TRUE(s.Shown(names::kMarks[2]));

  // The press that opens the door again is silent by design: the button swells from the next
  // frame on.
  std::vector<engine::AudioSource*> sources;
  // The sources are gathered and stopped before the press, so one that plays afterwards must have
  // been started by it. Sounds left over from earlier steps would otherwise fail the check.
  s.engine().ForEachObject([&](engine::GameObject& object) {
    if (auto* source = object.GetComponent<engine::AudioSource>()) sources.push_back(source);
  });
  for (engine::AudioSource* source : sources)
    source->Stop();
  engine::GameObject& ovenButton = *s.Find(names::kOvenButton);
  // Press and release are done by hand here instead of through Tap, so that the state can be
  // checked on the very frame the click lands and the swelling one frame later.
  s.host().Press(ovenButton);
  s.host().Frame();
  s.host().Release();
  s.host().Frame();
  EXPECT_FALSE(s.Shown(names::kCover)) << "open again";
  for (engine::AudioSource* source : sources)
    EXPECT_FALSE(source->isPlaying()) << source->gameObject().name() << " heard";
  s.host().Frame();
  EXPECT_GT(ovenButton.localScale.x, 1.005f) << "the button stood still";
  EXPECT_TRUE(s.Shown(names::kMarks[3]));
  s.Press(names::kOvenButton);
  const double outAt = s.Now();
  EXPECT_FALSE(s.Lit(names::kOvenButton));
  EXPECT_FALSE(s.Shown(names::kHands[4]));
  EXPECT_FALSE(s.Shown(names::kMarks[3]));

  // Further presses do nothing, however they come.
  s.Baking().ClickOvenButton();
  // These calls go straight to the component and pass by the button's unlit state, so the method
  // itself has to ignore them. If a call were accepted, the cover or one of the marks could show
  // again.
  s.Baking().ClickOvenButton();
  EXPECT_FALSE(s.Shown(names::kCover));
  for (const char* mark : names::kMarks)
    EXPECT_FALSE(s.Shown(mark)) << mark;

  engine::GameObject& loading = s.Require("LoadingScreen");
  // The five-second limit ends the loop if the loading screen never comes. The ASSERT after it
  // then stops the test, since the times measured from that moment would mean nothing.
  while (!loading.activeInHierarchy() && s.Now() < outAt + 5)
    s.host().Frame();
  ASSERT_TRUE(loading.activeInHierarchy());
  // The tray lands (0.5 s), fireworks (1 s), the fade (1 s).
  EXPECT_NEAR(s.Now() - outAt, 2.5, 1.5 / 60);
  EXPECT_EQ(s.EventCount("BakingPizzaScene_End"), 1);
  const double shownAt = s.Now();
  while (s.engine().sceneName() == names::kScene && s.Now() < shownAt + 10)
    s.host().Frame();
  EXPECT_EQ(s.engine().sceneName(), names::kNextScene);
  // 1 / 0.15 is about 6.67 s, and the tolerance is one and a half frames, 0.025 s at 60 frames a
  // second. The loop's limit of 10 s leaves room for it.
  EXPECT_NEAR(s.Now() - shownAt, 1 / 0.15, 1.5 / 60);
  // The message is evaluated only when the expectation fails, that is, when the list has an entry,
  // so front() is not called on an empty list.
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

TEST(PizzaBakingScene, WithoutAFadeScreenTheLoadingScreenComesOneSecondAfterTheTray) {
  // The tweak runs after the layout and before the scene wakes, so the scene starts with the fade
  // screen already on its way out. The null check lets the tweak pass if the layout has none.
  BakingHost s([](engine::Engine& e) {
    if (auto* fade = e.FindObjectOfType<FadeScreen>()) e.Destroy(fade->gameObject());
  });
  s.TrayIn();
  s.Bake();
  s.Press(names::kOvenButton);
  s.Press(names::kOvenButton);
  s.host().RunFor(0.5);  // the tray comes out
  const double outAt = s.Now();
  engine::GameObject& loading = s.Require("LoadingScreen");
  // Counted from the tray's landing: at 0.95 s the loading screen must still be hidden, and at
  // 1.05 s it must be there. With no fade to wait for, only the one second of fireworks remains.
  s.host().RunFor(0.95);
  EXPECT_FALSE(loading.activeInHierarchy());
  s.host().RunFor(0.1);
  EXPECT_TRUE(loading.activeInHierarchy());
  EXPECT_NEAR(s.Now() - outAt, 1, 0.1);
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

// Only cheese, olives, capsicum, pepperoni and mushrooms change in the oven; waiting on leaves
// the pizza as it was at 2.5 s.
TEST(PizzaBakingScene, OnlyTheClassicToppingsAndTheCheeseChangeAndNothingOverbakes) {
  SetEveryTopping(GameManager::Instance());
  GameManager::Instance().selectedShape = 2;
  BakingHost s;
  // Taken before the tray goes in, as the reference for toppings that must come out of the oven
  // unchanged.
  const auto before = PiecePictures(s);
  s.TrayIn();
  s.Press(names::kOn);
  s.host().RunFor(2.6);
  const auto baked = PiecePictures(s);
  const std::map<std::string, std::string> bakedLook{{"Olives", "topping_olive_baked"},
                                                     {"Capsicum", "topping_capsicum_baked"},
                                                     {"Pepperoni", "topping_pepperoni_baked"},
                                                     {"Mushrooms", "topping_mushroom_baked"}};
  for (const auto& [piece, picture] : baked) {
    // Drops the single digit at the end, so "Olives3" becomes "Olives". The whole group name is
    // then looked up, which keeps "HawaiianOlives3" from counting as a classic olive.
    const std::string group = piece.substr(0, piece.size() - 1);
    const auto look = bakedLook.find(group);
    // A group in bakedLook must show its baked picture; a piece of another group must still have
    // the picture it had before baking.
    EXPECT_EQ(picture, look != bakedLook.end() ? look->second : before.at(piece)) << piece;
  }
  EXPECT_EQ(s.PictureOf(names::kBakedCheese), "pizza_cheese_baked_heart");
  EXPECT_EQ(s.PictureOf(names::kPizza), "pizza_base_heart");

  // Two minutes without a press: the pictures must equal those taken at 2.6 s, and Off must stay
  // lit, so no later timer may change the pizza or move the scene on.
  s.host().RunFor(120);
  EXPECT_EQ(PiecePictures(s), baked);
  EXPECT_TRUE(s.Shown(names::kBakedCheese));
  EXPECT_FALSE(s.Shown(names::kCheese));
  EXPECT_TRUE(s.Lit(names::kOff)) << "still waiting for the child";
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

// Off may come before the bar is full; the bar's frame still goes when it fills, and the hand
// stays on the oven button, the real next step, with no second hand on the spent Off.
TEST(PizzaBakingScene, OffBeforeTheBarIsFullLeavesOneHandOnTheNextStep) {
  BakingHost s;
  s.TrayIn();
  // Three seconds lies between the 2.5 s at which Off lights and the moment the bar is full, so
  // this press is accepted while the bar's frame still shows.
  s.Bake(3);
  EXPECT_TRUE(s.Shown(names::kBar));
  EXPECT_TRUE(s.Lit(names::kOvenButton));
  // Brings the time since On to about 4.2 s, past the filling of the bar. Its frame must go, but
  // the hand that normally comes then must not, because Off has been used.
  s.host().RunFor(1.2);
  EXPECT_FALSE(s.Shown(names::kBar));
  EXPECT_FALSE(s.Shown(names::kHands[3]));
  EXPECT_TRUE(s.Shown(names::kHands[4]));
  s.host().RunFor(10);
  EXPECT_FALSE(s.Shown(names::kHands[3]));
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

// The toppings shown are exactly those whose flags the toppings scene set.
TEST(PizzaBakingScene, ShowsExactlyTheToppingsWhoseFlagsAreSet) {
  // Flags are held as pointers to members, so a case can be set on the GameManager instance in a
  // loop. The last case mixes two kinds of pizza, which shows that each topping follows its own
  // flag.
  struct Pizza {
    const char* what;
    std::vector<bool GameManager::*> flags;
    std::vector<std::string> shown;
  };
  const std::vector<Pizza> pizzas{
      {"plain", {}, {}},
      {"pepperoni", {&GameManager::isPeproniAdded}, {"Pepperoni"}},
      {"classic",
       {&GameManager::isOliveAdded, &GameManager::isCapsicumAdded, &GameManager::isMushroomAdded},
       {"Olives", "Capsicum", "Mushrooms"}},
      {"hawaiian",
       {&GameManager::isHawaiianPeperroniAdded, &GameManager::isHawaiianTomatoAdded,
        &GameManager::isHawaiianOliveAdded, &GameManager::isHawaiianMiniOliveAdded},
       {"HawaiianPeperoni", "HawaiianTomato", "HawaiianOlives", "HawaiianMiniOlives"}},
      {"texan, half done",
       {&GameManager::isTexanCapsicumRedAdded, &GameManager::isTexanCapsicumOrangeAdded,
        &GameManager::isTexanLeavesAdded},
       {"TexanCapsicumRed", "TexanCapsicumOrange", "TexanLeaves"}},
      {"supreme and a stray olive",
       {&GameManager::isSupremeMiniOliveAdded, &GameManager::isSupremeOliveAdded,
        &GameManager::isSupremePeperoniAdded, &GameManager::isSupremeCapsicumAdded,
        &GameManager::isSupremeLeavesAdded, &GameManager::isTexanMiniOliveAdded},
       {"SupremeMiniOlives", "SupremeOlives", "SupremePeperoni", "SupremeCapsicum", "SupremeLeaves",
        "TexanMiniOlives"}},
  };
  for (const Pizza& pizza : pizzas) {
    SCOPED_TRACE(pizza.what);
    // The instance is shared by all the cases. The host of the round before calls ResetForNewPizza
    // as it is destroyed, and the test relies on that to keep one pizza's toppings out of the
    // next.
    for (bool GameManager::*flag : pizza.flags)
      GameManager::Instance().*flag = true;
    BakingHost s;
    std::vector<std::string> shown;
    for (const char* group : kGroups) {
      if (s.Shown(group)) shown.push_back(group);
    }
    std::vector<std::string> wanted = pizza.shown;
    // Both lists are sorted because the cases don't follow the order of kGroups: the hawaiian case
    // names "HawaiianOlives" before "HawaiianMiniOlives", while kGroups has them the other way
    // round.
    std::sort(wanted.begin(), wanted.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, wanted);
  }
}

TEST(PizzaBakingScene, TheChosenShapePicksTheBaseTheSauceAndBothCheeses) {
  for (int shape = 0; shape < 5; ++shape) {
    SCOPED_TRACE(kShapes[shape]);
    GameManager::Instance().selectedShape = shape;
    BakingHost s;
    EXPECT_EQ(s.PictureOf(names::kPizza), std::string("pizza_base_") + kShapes[shape]);
    EXPECT_EQ(s.PictureOf(names::kSauce), std::string("pizza_sauce_") + kShapes[shape]);
    EXPECT_EQ(s.PictureOf(names::kCheese), std::string("pizza_cheese_") + kShapes[shape])
        << "the cheese the toppings scene put on";
    const auto* base = s.Require(names::kPizza).GetComponent<engine::Image>();
    // The base must be drawn at its picture's own size, so choosing a shape has to change the size
    // along with the picture. value() throws if the picture has no known size.
    EXPECT_EQ(base->size, s.assets().pictures->NaturalSize(base->picture).value());
    s.TrayIn();
    s.Bake();
    // Checked only after baking, because this picture is chosen in the oven and not when the scene
    // starts.
    EXPECT_EQ(s.PictureOf(names::kBakedCheese),
              std::string("pizza_cheese_baked_") + kShapes[shape]);
    EXPECT_TRUE(s.errors().empty()) << s.errors().front();
  }
}

// A shape the lists have no picture for is logged and skipped; the child still bakes the pizza
// and gets to the eating.
TEST(PizzaBakingScene, AShapeWithoutPicturesIsLoggedAndThePlayGoesOn) {
  // The values just outside the valid range of 0 to 4, one on each side.
  for (int shape : {-1, 5}) {
    SCOPED_TRACE(shape);
    GameManager::Instance().selectedShape = shape;
    BakingHost s;
    EXPECT_EQ(s.errors().size(), 2u) << "the base and the sauce";
    // The skipped base keeps the round picture, so there is still a pizza to bake.
    EXPECT_EQ(s.PictureOf(names::kPizza), "pizza_base_round");
    s.TrayIn();
    s.Bake();
    EXPECT_EQ(s.errors().size(), 3u) << "and the baked cheese";
    EXPECT_TRUE(s.Shown(names::kBakedCheese));
    s.Press(names::kOvenButton);
    s.Press(names::kOvenButton);
    // Enough for the whole way out: 0.5 s for the tray, 1 s of fireworks, 1 s of fade and about
    // 6.67 s of loading screen make about 9.2 s.
    s.host().RunFor(10);
    EXPECT_EQ(s.engine().sceneName(), names::kNextScene);
  }
}

TEST(PizzaBakingScene, HomeGoesToTheMainMenuAfterAMoment) {
  BakingHost s;
  s.Press(names::kHome);
  // The scene must still be there after 2.4 s and be gone after 2.6 s, which places the change
  // between the two.
  s.host().RunFor(2.4);
  EXPECT_EQ(s.engine().sceneName(), names::kScene);
  s.host().RunFor(0.2);
  EXPECT_EQ(s.engine().sceneName(), "1MainMenu");
}

TEST(PizzaBakingScene, AutoplayBakesThePizzaAndReachesTheEating) {
  GameManager::Instance().isOliveAdded = true;
  BakingHost s;
  sim::AutoplayOptions options;
  sim::autoplay::Player player(s.host(), options);
  player.SceneLoaded();
  const double until = s.Now() + 60;
  while (s.engine().sceneName() == names::kScene && s.Now() < until) {
    // When the player reports that it did nothing, the loop runs a frame itself. Otherwise game
    // time could stand still, and neither the next scene nor the 60 s limit would be reached.
    if (!sim::autoplay::PlayPizzaBaking(player)) s.host().Frame();
  }
  EXPECT_EQ(s.engine().sceneName(), names::kNextScene);
  EXPECT_EQ(s.EventCount("BakingPizzaScene_End"), 1);
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

}  // namespace
