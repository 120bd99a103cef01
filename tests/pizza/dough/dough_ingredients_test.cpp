/*
 * Checks how the dough scene's ingredients behave when they are dropped in the wrong place and
 * when they are poured. Each test reads the dialogue first, then takes the ingredients in the
 * scene's order, waiting for each to land before touching it.
 */
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "tests/kit/carry.h"
#include "tests/pizza/dough/dough_host.h"

namespace {

using dough_test::DoughHost;
using dough_test::IngredientNames;
namespace names = dough::names;
using engine::Vec3;

TEST(DoughIngredients, AnIngredientLetGoOutsideTheBowlStandsUprightAndHopsBackUntilItPours) {
  DoughHost d;
  d.ReadDialogue();
  for (const std::string& name : IngredientNames()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(d.WaitUntilReady(name));
    dough::IngredientDrag& drag = d.Ingredient(name);
    // Taken once the ingredient has landed, so this is the place it must hop back to.
    const Vec3 waits = d.Find(name).position();
    const int ticked = d.scene().tick_counter;
    d.host().Press(d.Find(name));
    d.Frames(12);
    EXPECT_NEAR(d.Find(name).localEulerAngles.z, drag.row().tilt, 1e-3f) << "tilted in hand";
    EXPECT_EQ(d.Find(name).GetComponent<engine::Image>()->picture, drag.tilted_jug_sp);
    EXPECT_FALSE(d.Find(name).GetChild(1)->activeSelf()) << "the hand hides when pressed";
    // Onto the empty counter top, right of the bowl.
    kit::LetGoAt(d.host(), {1300, 300});
    d.RunFor(0.6);
    EXPECT_NEAR(d.Find(name).localEulerAngles.z, 0, 1e-3f);
    EXPECT_EQ(d.Find(name).GetComponent<engine::Image>()->picture, drag.normal_jug_sp);
    EXPECT_NEAR(d.Find(name).position().x, waits.x, 1e-3f);
    EXPECT_NEAR(d.Find(name).position().y, waits.y, 1e-3f);
    EXPECT_TRUE(d.Touchable(name)) << "it can be picked up again";
    // The hand is still hidden about 4.6 s after the drop and back at about 6.7 s, so its return
    // falls between the two checks.
    d.RunFor(4);
    EXPECT_EQ(d.scene().tick_counter, ticked) << "the checklist waits for the pour";
    EXPECT_FALSE(d.Find(name).GetChild(1)->activeSelf()) << "the hand waits a little longer";
    d.RunFor(2.1);
    EXPECT_TRUE(d.Find(name).GetChild(1)->activeSelf()) << "a child who waits sees the hand again";
    // The pour brings in the next ingredient; without it the next round's wait would time out.
    d.CarryToBowl(name);
  }
  ASSERT_TRUE(d.WaitUntilReady(names::kSpoon));
  // One tick for each of the five ingredients; the misplaced drops added none.
  EXPECT_EQ(d.scene().tick_counter, 5);
  EXPECT_TRUE(d.errors().empty()) << d.errors().front();
}

TEST(DoughIngredients, APourGrowsItsLayerStreamsWhileItPoursAndLeavesOffTheRightEdge) {
  DoughHost d;
  d.ReadDialogue();
  // Pours the jug and the olive oil, which come before the salt.
  d.PourAllBefore(names::kSalt);
  ASSERT_TRUE(d.WaitUntilReady(names::kSalt));
  dough::IngredientDrag& salt = d.Ingredient(names::kSalt);
  d.CarryToBowl(names::kSalt);
  EXPECT_FALSE(salt.is_dragable);
  EXPECT_FALSE(d.Touchable(names::kSalt));
  d.RunFor(0.5);
  EXPECT_NEAR(d.Find(names::kSalt).position().x, d.scene().salt_bowl_pos->position().x, 1e-3f);
  EXPECT_TRUE(salt.par->isEmitting());
  EXPECT_TRUE(d.Find(names::kSalt).GetComponent<engine::Animator>()->enabled()) << "it shakes";
  // About 2.95 s after the drop, the layer must be at full scale and both stream and shaking over.
  d.RunFor(2.45);  // the stream has stopped and the layer has grown
  EXPECT_FLOAT_EQ(d.scene().saltLayer->localScale.x, 1);
  EXPECT_FALSE(salt.par->isEmitting());
  EXPECT_FALSE(d.Find(names::kSalt).GetComponent<engine::Animator>()->enabled());
  d.RunFor(2);
  EXPECT_NEAR(d.Find(names::kSalt).position().x, DoughMaking::kSpoonLeavesX, 1e-3f);
  EXPECT_NEAR(d.Find(names::kSalt).localEulerAngles.z, 0, 1e-3f);
}

}  // namespace
