/*
 * Plays the mixing scene from its opening to the next scene and checks what surrounds the drags:
 * the chosen cake's pictures, the Skip button, the egg, the butter, the fruit and the beating.
 * MixingHost sets the chosen cake and the saved preferences before the scene loads, so each test
 * passes them in as options and not afterwards. AddAllBefore then brings the scene to the wanted
 * step, and the test takes over from there. Times are scene time, advanced by running frames, and
 * are measured from an event the test has just seen.
 */
#include <gtest/gtest.h>

#include <string>

#include "cake/mixing/cake_pictures.h"
#include "core/pref_keys.h"
#include "core/sound/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "tests/cake/mixing/mixing_host.h"

namespace {

using mixing_test::MixingHost;
namespace names = mixing::names;
using engine::GameObject;

// The object must have an Image: the component is used without a null check. The name comes back
// as a copy, so it outlives the scene.
std::string PictureOf(const GameObject& object) {
  return object.GetComponent<engine::Image>()->picture;
}

TEST(IngredientsMixing,
     EachCakeShowsItsOwnBatterFramesAndFruitWhenTheSceneOpensAndWhenTheFruitComes) {
  for (int cake = 0; cake < static_cast<int>(mixing::kCakeLooks.size()); ++cake) {
    SCOPED_TRACE(cake);
    MixingHost m({.selectedCake = cake});
    const mixing::CakeLook& look = mixing::kCakeLooks[static_cast<size_t>(cake)];
    IngredientsMixing& scene = m.scene();
    // The list holds two batter frames per cake, so a cake's first is at twice its index: cake 4
    // starts at entry 8. at() throws on a list that is too short.
    EXPECT_EQ(scene.mixingLayerAnimSp.at(2 * static_cast<size_t>(cake)), look.batter[0]);
    EXPECT_EQ(PictureOf(*scene.mixingLayer->GetChild(0)), look.batter[0]);
    EXPECT_EQ(PictureOf(*scene.mixingLayer->GetChild(1)), look.batter[1]);
    EXPECT_EQ(PictureOf(m.Find(names::kFruit)), look.fruit);
    if (cake != 4) continue;  // one cake played through is enough for the fruit's second showing
    // A failed ASSERT inside AddAllBefore leaves only that helper, not the test. The wait on the
    // next line then stops the test if the scene got stuck.
    m.AddAllBefore(names::kFruit);
    ASSERT_TRUE(m.WaitUntilReady(names::kFruit));
    // Checked again because the fruit is shown a second time here, and its layer in the bowl must
    // carry the same picture.
    EXPECT_EQ(PictureOf(m.Find(names::kFruit)), look.fruit);
    EXPECT_EQ(PictureOf(m.Find(names::kFruitLayer)), look.fruit);
    EXPECT_TRUE(m.errors().empty()) << m.errors().front();
  }
}

// A saved or handed-on cake index outside the six is refused, never indexed, and the child can
// still make the cake (with the pictures the scene was laid out with) to the end.
TEST(IngredientsMixing, ACakeIndexOutOfRangeIsRefusedAndTheSceneStillReachesTheEnd) {
  // With six cakes the valid indices are 0 to 5: 6 is the first one past the end, 7 lies beyond it
  // and -1 is below the start.
  for (int cake : {6, 7, -1}) {
    SCOPED_TRACE(cake);
    MixingHost m({.selectedCake = cake});
    // No frames have run since the host was built, so the refusal must come while the scene opens.
    // ASSERT also guards the front() call below.
    ASSERT_FALSE(m.errors().empty());
    EXPECT_NE(m.errors().front().find("no entry " + std::to_string(cake)), std::string::npos)
        << m.errors().front();
    // With no name given, all six ingredients go in, the fruit included, which starts the beating.
    m.AddAllBefore();
    EXPECT_TRUE(m.RunUntil([&] { return m.Shown(names::kLoading); }));
    m.RunFor(7);
    EXPECT_EQ(m.engine().sceneName(), names::kNextScene);
  }
}

TEST(IngredientsMixing, TheSkipButtonShowsOnEveryVisitButTheFirstEver) {
  struct Case {
    engine::PreferenceValues saved;
    bool skipShown;
    int savedAfter;
  };
  // With nothing saved the button stays hidden and 1 is saved for the next visit. A saved 1 shows
  // it, and a saved 2 hides it; both values are left as they are.
  const Case cases[] = {{{}, false, 1},
                        {{{std::string(prefs::kIsSkippable), 1}}, true, 1},
                        {{{std::string(prefs::kIsSkippable), 2}}, false, 2}};
  for (const Case& c : cases) {
    MixingHost m({.saved = c.saved});
    SCOPED_TRACE(c.savedAfter);
    EXPECT_EQ(m.Shown(names::kSkip), c.skipShown);
    EXPECT_EQ(m.engine().preferences().GetInt(prefs::kIsSkippable), c.savedAfter);
  }
}

// Skip at any moment: the end event and the loading panel; what runs carries on meanwhile.
TEST(IngredientsMixing, SkipLeavesFromAnyStep) {
  for (const char* upTo : {names::kFlour, names::kEgg, names::kFruit, ""}) {
    SCOPED_TRACE(upTo);
    // A saved 1 makes the Skip button show; on a first visit there would be nothing to tap.
    MixingHost m({.saved = {{std::string(prefs::kIsSkippable), 1}}});
    m.AddAllBefore(upTo);
    m.RunFor(2);  // past the opening fade; a pour, the egg's button or the beating is under way
    // Zero before the tap and one after it ties the event to the tap itself.
    EXPECT_EQ(m.game().EventCount("UnicornIngredientsMixingEnd"), 0);
    m.host().Tap(m.Find(names::kSkip));
    // No frame is run after the tap, so the event and the panel must both come from handling it,
    // not from a later step.
    EXPECT_EQ(m.game().EventCount("UnicornIngredientsMixingEnd"), 1);
    EXPECT_TRUE(m.Shown(names::kLoading));
    // Time for the loading panel to finish and the next scene to load, whatever step was cut
    // short.
    m.RunFor(6.7);
    EXPECT_EQ(m.engine().sceneName(), names::kNextScene);
  }
}

TEST(IngredientsMixing, TheEggWaitsOnTheBowlUntilItsButtonIsTapped) {
  MixingHost m;
  m.AddAllBefore(names::kEgg);
  ASSERT_TRUE(m.WaitUntilReady(names::kEgg));
  m.CarryToBowl(names::kEgg);
  // Carried at once, while its own hint still nudges it: one hand at a time.
  m.RunFor(1.1);
  EXPECT_TRUE(m.Shown(names::kEggTapHint));
  EXPECT_FALSE(m.Shown(names::kEggHint)) << "two hands at once";
  // A long wait shows that no timer breaks the egg: the button and its hint stay, and the butter
  // stays closed.
  m.RunFor(30);
  EXPECT_TRUE(m.Shown(names::kTapButtonForEgg));
  EXPECT_TRUE(m.Shown(names::kEggTapHint));
  EXPECT_TRUE(m.Shown(names::kEgg));
  EXPECT_FALSE(m.Shown(names::kEggInBowl));
  EXPECT_FALSE(m.Touchable(names::kButter));
  EXPECT_FALSE(m.Shown(names::kEggHint)) << "the egg's own hint has hidden itself";
  m.host().Tap(m.Find(names::kTapButtonForEgg));
  // The button and its hint go with the tap itself, before the egg's content has fallen.
  EXPECT_FALSE(m.Shown(names::kTapButtonForEgg));
  EXPECT_FALSE(m.Shown(names::kEggTapHint));
  EXPECT_TRUE(m.Shown("EggBreaking"));
  // The picture is switched off at once, while the egg object is only checked as gone after the
  // fall below.
  EXPECT_FALSE(m.Find(names::kEgg).GetComponent<engine::Image>()->enabled()) << "the whole egg";
  // The two delays add up to 0.7 s. After that the content lies at its marker, the egg in the bowl
  // has replaced it and the butter's turn has opened.
  m.RunFor(0.2 + 0.5);
  EXPECT_NEAR(m.Find("EggContent").position().y, m.scene().eggWhiteBowlPos->position().y, 1e-3f);
  EXPECT_FALSE(m.Shown(names::kEgg));
  EXPECT_TRUE(m.Shown(names::kEggInBowl));
  EXPECT_TRUE(m.Touchable(names::kButter));
  EXPECT_TRUE(m.Shown(names::kButterHint));
}

// The butter settles under the last three children of the bowl content, however many there are.
TEST(IngredientsMixing, TheButterIsDrawnBeneathTheLastThreeChildrenOfTheBowlContent) {
  // Two extra children tell a place counted from the end from a fixed index, which would be right
  // for only one of the two cases.
  for (int extra : {0, 2}) {
    SCOPED_TRACE(extra);
    MixingHost m({.tweak = [extra](engine::Engine& e) {
      for (int i = 0; i < extra; ++i)
        e.CreateObject("Sprinkle" + std::to_string(i), e.Find(names::kBowlContent));
    }});
    m.AddAllBefore(names::kButter);
    ASSERT_TRUE(m.WaitUntilReady(names::kButter));
    // The reference is taken before the carry because the butter changes parent on the way.
    GameObject& butter = m.Find(names::kButter);
    m.CarryToBowl(names::kButter);
    m.RunFor(2.1);
    GameObject& content = m.Find(names::kBowlContent);
    ASSERT_EQ(butter.parent(), &content);
    // The count includes the butter, so three children after it put it at count minus 4: with 8
    // children it has index 4, and 5, 6 and 7 are drawn over it.
    EXPECT_EQ(butter.GetSiblingIndex(), static_cast<int>(content.childCount()) - 4);
    // World position, so moving the butter under a new parent must not shift it.
    EXPECT_NEAR(butter.position().x, m.scene().butterBowlPos2->position().x, 1e-3f)
        << "it stays where it slid to";
  }
}

TEST(IngredientsMixing, TheUsedThingsLeaveAndTheFruitComesIn) {
  MixingHost m;
  m.AddAllBefore(names::kButter);
  ASSERT_TRUE(m.WaitUntilReady(names::kButter));
  m.CarryToBowl(names::kButter);
  // The change of parent marks the end of the butter's own step, so the 3 s below cover only the
  // leaving and the fruit's arrival.
  ASSERT_TRUE(
      m.RunUntil([&] { return m.Find(names::kButter).parent() == &m.Find(names::kBowlContent); }));
  m.RunFor(3);
  // The sign of x gives the side an object leaves to, and its tilt goes with it: 18 with -30
  // degrees, -18 with 30.
  for (auto [name, x] : {std::pair{names::kEggHolder, 18.f}, std::pair{names::kMilk, 18.f},
                         std::pair{names::kFlour, 18.f}, std::pair{names::kButterHolder, -18.f},
                         std::pair{names::kSalt, -18.f}}) {
    EXPECT_NEAR(m.Find(name).position().x, x, 1e-3f) << name;
    EXPECT_NEAR(m.Find(name).localEulerAngles.z, x > 0 ? -30.f : 30.f, 1e-3f) << name;
  }
  // Ready, not just touchable: the fruit's slide must be over, or its position below would be read
  // on the way.
  EXPECT_TRUE(m.Ready(names::kFruit));
  EXPECT_TRUE(m.Shown(names::kFruitHint));
  EXPECT_NEAR(m.Find(names::kFruit).position().x, m.scene().fruitScePos->position().x, 1e-3f);
}

// From the fruit landing in the bowl to the loading panel: 9.2 s, the beater running 3 s of it.
TEST(IngredientsMixing, TheBeatingTakesNinePointTwoSecondsFromTheFruitToTheLoadingPanel) {
  MixingHost m;
  m.AddAllBefore(names::kFruit);
  ASSERT_TRUE(m.WaitUntilReady(names::kFruit));
  m.CarryToBowl(names::kFruit);
  // The fruit's layer appearing is taken as the landing, and all times below count from that
  // frame.
  ASSERT_TRUE(m.RunUntil([&] { return m.Shown(names::kFruitLayer); }));
  const double landed = m.Now();
  EXPECT_FALSE(m.Shown(names::kFruitHint));
  EXPECT_FALSE(m.Shown(names::kFruit));
  auto* beater = unicorn::SoundManagerUnicorn::instance->beaterSound.get();
  GameObject* whisk = m.scene().whisk();
  ASSERT_NE(whisk, nullptr);
  // The beater starts 2.7 s after the landing. The extra 0.1 s keeps the check clear of the exact
  // frame.
  m.RunFor(2.7 + 0.1);
  EXPECT_TRUE(beater->isPlaying());
  EXPECT_TRUE(whisk->GetComponent<engine::Animator>()->enabled());
  EXPECT_TRUE(m.scene().mixingLayer->GetComponent<engine::Animator>()->enabled());
  // Now 5.8 s after the landing, just past the end of the beating at 2.7 + 3 = 5.7 s.
  m.RunFor(3);
  EXPECT_FALSE(beater->isPlaying());
  EXPECT_FALSE(whisk->GetComponent<engine::Animator>()->enabled());
  // Both batter pictures must end fully opaque, at whatever point the animation was stopped.
  for (int i = 0; i < 2; ++i)
    EXPECT_FLOAT_EQ(m.scene()
                        .mixingLayer->GetChild(static_cast<size_t>(i))
                        ->GetComponent<engine::Image>()
                        ->color.a,
                    1);
  ASSERT_TRUE(m.RunUntil([&] { return m.Shown(names::kLoading); }));
  // The panel can only be seen on a whole frame, so one frame of 1/60 s is allowed, plus a little
  // for rounding.
  EXPECT_NEAR(m.Now() - landed, 9.2, 1.0 / 60 + 1e-6);
  EXPECT_EQ(m.game().EventCount("UnicornIngredientsMixingEnd"), 0) << "only Skip sends it";
  m.RunFor(6.7);
  EXPECT_EQ(m.engine().sceneName(), names::kNextScene);
  EXPECT_TRUE(m.errors().empty()) << m.errors().front();
}

}  // namespace
