#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/animator.h"
#include "tests/kit/carry.h"
#include "tests/pizza/toppings/toppings_host.h"

namespace {

using toppings_test::ToppingsHost;
namespace names = toppings::names;

std::vector<float> Scales(engine::GameObject& cheese) {
  std::vector<float> scales;
  for (size_t i = 0; i < cheese.childCount(); ++i)
    scales.push_back(cheese.GetChild(i)->localScale.x);
  return scales;
}

// Starting scales of the cheese pieces, set on the scene: piece 0 leads whatever the others are.
void StartAt(engine::Engine& engine, std::vector<float> starts) {
  auto* scene = engine.FindObjectOfType<IngredientsAddition>();
  engine::GameObject& cheese = *scene->cheeseObj;
  for (size_t i = 0; i < cheese.childCount() && i < starts.size(); ++i)
    cheese.GetChild(i)->localScale = {starts[i], starts[i], 1};
}

// One physics step with the pizza in the grater's trigger area.
void Step(ToppingsHost& t) {
  t.grater().OnTriggerStay(t.Find(names::kPizza));
}

TEST(Grater, EveryStepGrowsPieceZeroAndSetsTheOthersOneStepAheadUntilPieceZeroIsFull) {
  ToppingsHost t(0, 0, [](engine::Engine& e) { StartAt(e, {0.9f, 1.5f, 0.f, 0.95f}); });
  engine::GameObject& cheese = *t.scene().cheeseObj;
  ASSERT_GE(cheese.childCount(), 2u);
  int steps = 0;
  while (t.grater().is_dragable && steps < 100) {
    const std::vector<float> before = Scales(cheese);
    Step(t);
    ++steps;
    const std::vector<float> after = Scales(cheese);
    EXPECT_FLOAT_EQ(after[0], before[0] + CheeseCutterDrag::kGrowthPerStep);
    if (t.grater().is_dragable) {
      ASSERT_LT(after[0], 1) << "piece 0 reached full size without completing";
      for (size_t i = 1; i < after.size(); ++i)
        EXPECT_FLOAT_EQ(after[i], after[0] + CheeseCutterDrag::kGrowthPerStep) << i;
    } else {
      // Completed on the step in which piece 0 reached full size: the rest kept their scale.
      EXPECT_GE(after[0], 1);
      EXPECT_LT(before[0], 1);
      for (size_t i = 1; i < after.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << i;
    }
  }
  EXPECT_NEAR(steps, 20, 1);
  EXPECT_FALSE(t.Touchable(names::kGrater));
  // The toppings follow.
  EXPECT_TRUE(t.RunUntil([&] { return t.Handful(topping_rows::kToppings[0]).is_dragable; }, 4));
}

TEST(Grater, ACheeseLayerWithNoPiecesNeverCompletes) {
  ToppingsHost t(0, 0, [](engine::Engine& e) {
    auto* scene = e.FindObjectOfType<IngredientsAddition>();
    scene->cheeseObj = e.CreateObject("BareCheese", scene->pizza.get());
  });
  for (int i = 0; i < 1000; ++i)
    Step(t);
  EXPECT_TRUE(t.grater().is_dragable);
  t.host().RunFor(4);
  EXPECT_TRUE(t.scene().selectedItemsList.front()->GetChild(0)->GetComponent<AddonDrag>() !=
              nullptr);
  EXPECT_FALSE(t.Handful(topping_rows::kToppings[0]).is_dragable) << "the toppings never open";
}

// Brushed over the pizza and lifted off: the motion, the cheese falling and the sound stop at
// once and the cheese keeps its size; held there again, grating goes on from that size.
TEST(Grater, LiftedOffThePizzaItStopsAtOnceAndTheCheeseKeepsItsSize) {
  ToppingsHost t;
  ASSERT_TRUE(t.WaitUntilStill(names::kSauceBowl));
  t.CarryToPizza(names::kSauceBowl);
  ASSERT_TRUE(t.WaitUntilStill(names::kGrater));
  engine::GameObject& grater = t.Find(names::kGrater);
  kit::HoldOver(t.host(), grater, t.PizzaPoint());
  t.host().RunFor(1);
  EXPECT_TRUE(grater.GetComponent<engine::Animator>()->enabled());
  EXPECT_TRUE(t.grater().par->isEmitting());
  EXPECT_FALSE(t.Shown(names::kHintHand));
  t.host().ReleaseAt(t.PizzaPoint());
  t.host().Frame();
  EXPECT_FALSE(grater.GetComponent<engine::Animator>()->enabled());
  EXPECT_FALSE(t.grater().par->isEmitting());
  const float reached = t.scene().cheeseObj->GetChild(0)->localScale.x;
  EXPECT_GT(reached, 0.1f);
  t.host().RunFor(1);
  EXPECT_EQ(t.scene().cheeseObj->GetChild(0)->localScale.x, reached);
  ASSERT_TRUE(t.WaitUntilStill(names::kGrater));
  kit::HoldOver(t.host(), grater, t.PizzaPoint());
  EXPECT_TRUE(t.RunUntil([&] { return !t.Touchable(names::kGrater); }, 6));
  t.host().Release();
  t.host().Frame();
}

}  // namespace
