#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sim/autoplay/player.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/particles/particle_effect.h"
#include "tests/cake/baking/cake_baking_host.h"

namespace {

using cake_baking_test::CakeBakingHost;
namespace names = cake_baking::names;
using unicorn::SoundManagerUnicorn;

bool Plays(SoundManagerUnicorn::Source SoundManagerUnicorn::*source) {
  return SoundManagerUnicorn::instance && (SoundManagerUnicorn::instance.get()->*source) &&
         (SoundManagerUnicorn::instance.get()->*source)->isPlaying();
}

// One physics step with the knife on the cake, as the engine reports a stay.
void Step(CakeBakingHost& s) {
  s.knife().OnTriggerStay(s.Require(names::kCake));
}

TEST(CakeBakingScene, EachCakeShowsItsOwnPictures) {
  for (int cake = 0; cake < static_cast<int>(names::kFlavours.size()); ++cake) {
    SCOPED_TRACE(cake);
    CakeBakingHost s(cake);
    const std::string flavour = names::kFlavours[static_cast<size_t>(cake)];
    EXPECT_EQ(s.PictureOf(names::kFlavour), "cake_baking_flavour_" + flavour);
    EXPECT_EQ(s.PictureOf(names::kBakedCake), "cake_baking_baked_" + flavour);
    EXPECT_EQ(s.PictureOf(names::kCreamLayer), "cake_baking_cream_" + flavour);
    EXPECT_EQ(s.PictureOf("CreamHeap"), "cake_baking_cream_heap_" + flavour);
    EXPECT_EQ(s.PictureOf("KnifeCream"), "cake_baking_knife_cream_" + flavour);
    EXPECT_TRUE(s.errors().empty()) << s.errors().front();
  }
}

// A cake index that no list holds is refused, once per list, and indexes nothing: the scene
// keeps the pictures it was laid out with and can still be played to the end.
TEST(CakeBakingScene, ACakeIndexOutsideTheListsIsRefusedWithAnErrorLine) {
  for (int cake : {-1, 6, 1000}) {
    SCOPED_TRACE(cake);
    CakeBakingHost s(cake);
    EXPECT_EQ(s.errors().size(), 5u);
    for (const char* list : {"cakeFalvourSprite", "cakeCookedSprite", "creamLayerSprite",
                             "creamHolderSprite", "knifeCreamSprite"}) {
      bool named = false;
      for (const std::string& line : s.errors())
        named = named || line.find(list) != std::string::npos;
      EXPECT_TRUE(named) << list;
    }
    EXPECT_EQ(s.PictureOf(names::kBakedCake), "cake_baking_baked_orange");
    s.ToTheCream();
    for (int i = 0; i < 191; ++i)
      Step(s);
    EXPECT_TRUE(s.RunUntil([&] { return s.engine().sceneName() == names::kNextScene; }, 12));
  }
}

// From the start to the cream: the bake takes 6 s exactly, the door answers only once it is
// done, and taps during the bake change nothing.
TEST(CakeBakingScene, TheBakeTakesSixSecondsAndTheDoorOpensOnlyAfterIt) {
  CakeBakingHost s;
  EXPECT_EQ(s.EventCount("UnicornCakeBaking"), 1);
  EXPECT_TRUE(Plays(&SoundManagerUnicorn::bgsound2));
  EXPECT_TRUE(s.Shown(names::kDoorOpen));
  EXPECT_FALSE(s.Shown(names::kDoorClosed));
  EXPECT_FALSE(s.Touchable(names::kKnife));
  EXPECT_FALSE(s.Touchable(names::kCake));

  s.BowlIn();
  const double bakeStart = s.Now();
  EXPECT_FALSE(s.Shown(names::kBowlHand));
  EXPECT_TRUE(Plays(&SoundManagerUnicorn::ovenHeatingsound));
  EXPECT_FALSE(s.scene().cakeBowl->is_dragable);

  // Taps on the door and the oven during the bake do nothing.
  for (double at : {0.5, 2.0, 4.0, 5.8}) {
    s.host().RunFor(bakeStart + at - s.Now());
    s.host().Tap(s.Require(names::kDoorClosed));
    s.host().Tap(s.Require(names::kOven));
    EXPECT_TRUE(s.Shown(names::kDoorClosed)) << at;
    EXPECT_FALSE(s.scene().ovenHasStopped) << at;
    EXPECT_FALSE(s.DoorLit()) << at;
  }
  EXPECT_TRUE(s.scene().smoke->isEmitting()) << "steam from 3 s on";
  ASSERT_TRUE(s.RunUntil([&] { return s.DoorLit(); }, 1));
  EXPECT_NEAR(s.Now() - bakeStart, CakeBaking::kBakeSeconds, 1.5 / 60);
  EXPECT_FLOAT_EQ(s.scene().progressBar->fillAmount, 1);
  EXPECT_FLOAT_EQ(s.Require(names::kBakedCake).GetComponent<engine::Image>()->color.a, 1);
  EXPECT_TRUE(s.Shown(names::kDoorHand));
  EXPECT_TRUE(s.Shown(names::kBakedHint));

  s.host().Tap(s.Require(names::kDoorClosed));
  EXPECT_TRUE(s.scene().ovenHasStopped);
  EXPECT_FALSE(Plays(&SoundManagerUnicorn::ovenHeatingsound));
  EXPECT_TRUE(s.Shown(names::kDoorOpen));
  EXPECT_FALSE(s.Shown(names::kDoorHand));
  // The door comes back as the oven rolls away; a tap on it then starts nothing again.
  ASSERT_TRUE(s.RunUntil([&] { return s.Shown(names::kDoorClosed); }, 3));
  s.host().Tap(s.Require(names::kDoorClosed));
  EXPECT_FALSE(s.Shown(names::kDoorOpen));
  ASSERT_TRUE(s.RunUntil([&] { return s.Touchable(names::kKnife); }, 3));
  EXPECT_TRUE(s.Touchable(names::kCake));
  EXPECT_TRUE(s.Shown(names::kCreamHand));
  EXPECT_TRUE(s.Shown(names::kCreamBar));
  EXPECT_GT(s.Require(names::kOven).position().x, 9) << "the oven is off the screen";
  EXPECT_FALSE(s.scene().smoke->isEmitting());
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

// Cream grows only in contact with the cake, 0.005 a step in single precision: 190 steps are
// not enough, the 191st completes it, and after every step the bar shows the cream's alpha.
TEST(CakeBakingScene, TheCreamCompletesOnThe191stStepOnTheCakeAndTheBarFollowsIt) {
  CakeBakingHost s;
  s.ToTheCream();
  ASSERT_EQ(s.CreamAlpha(), 0);
  // Other objects, and names that only look like the cake's, add nothing.
  engine::GameObject& lookalike = s.engine().CreateObject("cake");
  for (const char* other : {names::kOven, names::kBowl, names::kCreamHolder}) {
    s.knife().OnTriggerStay(s.Require(other));
  }
  s.knife().OnTriggerStay(lookalike);
  EXPECT_EQ(s.CreamAlpha(), 0);
  EXPECT_TRUE(s.Shown(names::kCreamHand));

  float expected = 0;
  for (int step = 1; step <= 190; ++step) {
    Step(s);
    expected += 0.005f;
    ASSERT_EQ(s.CreamAlpha(), expected) << step;
    ASSERT_EQ(s.CreamBarFill(), s.CreamAlpha()) << step;
    ASSERT_TRUE(s.knife().is_dragable) << "complete after only " << step << " steps";
  }
  EXPECT_FALSE(s.Shown(names::kCreamHand));
  const double before = s.Now();
  Step(s);
  EXPECT_GE(s.CreamAlpha(), 0.95f);
  EXPECT_EQ(s.CreamBarFill(), s.CreamAlpha());
  EXPECT_FALSE(s.knife().is_dragable);
  EXPECT_FALSE(s.Touchable(names::kKnife));
  // More contact adds nothing once the cream is done.
  const float done = s.CreamAlpha();
  s.knife().OnTriggerStay(s.Require(names::kCake));
  EXPECT_EQ(s.CreamAlpha(), done);

  // The loading panel shows 2 s after the cream is complete, and leads to the decoration.
  ASSERT_TRUE(s.RunUntil([&] { return s.Shown(names::kLoading); }, 3));
  EXPECT_NEAR(s.Now() - before, 2.0, 1.5 / 60);
  EXPECT_EQ(s.EventCount("UnicornCakeBakingEnd"), 1);
  EXPECT_FALSE(s.Shown(names::kCreamBar));
  EXPECT_TRUE(s.RunUntil([&] { return s.engine().sceneName() == names::kNextScene; }, 8));
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

// Spread with a finger: the bar equals the cream on every frame; let go, the knife hops back
// with its touch area off, adds nothing on the way, and the cream spread so far stays.
TEST(CakeBakingScene, LettingGoOfTheKnifeKeepsTheCreamSpreadSoFar) {
  CakeBakingHost s;
  s.ToTheCream();
  engine::GameObject& knife = s.Require(names::kKnife);
  const engine::Vec2 from = s.host().ScreenPointOf(knife);
  s.host().PressAt(from);
  s.host().Frame();
  EXPECT_TRUE(s.Shown("CreamedKnife"));
  EXPECT_FALSE(s.Shown("PlainKnife"));
  const engine::Vec2 cake = s.host().ScreenPointOf(s.Require(names::kCake));
  for (int frame = 0; frame < 60; ++frame) {
    s.host().MoveTo(cake + engine::Vec2{(frame % 20 < 10 ? 1.f : -1.f) * 60, 0});
    s.host().Frame();
    ASSERT_EQ(s.CreamBarFill(), s.CreamAlpha()) << frame;
  }
  const float spread = s.CreamAlpha();
  EXPECT_GT(spread, 0.2f);
  EXPECT_LT(spread, 0.95f);
  s.host().Release();
  s.host().Frame();
  EXPECT_TRUE(s.Shown("PlainKnife"));
  EXPECT_FALSE(s.Touchable(names::kKnife)) << "hopping back";
  s.host().RunFor(1);
  EXPECT_EQ(s.CreamAlpha(), spread);
  EXPECT_EQ(s.CreamBarFill(), spread);
  EXPECT_TRUE(s.Touchable(names::kKnife));
  EXPECT_TRUE(s.knife().is_dragable);
  EXPECT_FALSE(s.Shown(names::kLoading));
}

TEST(CakeBakingScene, TheBackButtonLeadsToTheCakeSelection) {
  CakeBakingHost s;
  s.host().RunFor(1.6);
  s.host().Tap(s.Require(names::kBack));
  s.host().Frame();
  EXPECT_EQ(s.engine().sceneName(), names::kBackScene);
}

// The scene's player carries the bowl in, opens the door and spreads the cream to the end.
TEST(CakeBakingAutoplay, BakesAndCreamsTheCakeAndGoesOnToTheDecoration) {
  for (int cake : {0, 5}) {
    SCOPED_TRACE(cake);
    CakeBakingHost s(cake);
    sim::AutoplayOptions options;
    options.mode = sim::AutoplayOptions::Mode::kCake;
    sim::autoplay::Player player(s.host(), options);
    player.SceneLoaded();
    const double until = s.Now() + 60;
    while (s.engine().sceneName() == names::kScene && s.Now() < until) {
      if (!sim::autoplay::PlayCakeBaking(player)) s.host().Frame();
    }
    EXPECT_EQ(s.engine().sceneName(), names::kNextScene);
    EXPECT_TRUE(s.errors().empty()) << s.errors().front();
  }
}

}  // namespace
