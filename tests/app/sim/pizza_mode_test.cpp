#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/sim/simulator.h"
#include "core/game_manager.h"
#include "pizza/selection/pizza_selection.h"
#include "tests/app/sim/sim_run.h"
#include "tests/platform/scratch.h"

namespace sim::test {
namespace {

// Whether the fragments stand in the text in this order.
bool InOrder(const std::string& text, const std::vector<std::string>& fragments) {
  size_t at = 0;
  for (const std::string& fragment : fragments) {
    at = text.find(fragment, at);
    if (at == std::string::npos) return false;
    at += fragment.size();
  }
  return true;
}

// Pizza mode from a first launch to the next pizza, for every pizza (each with a shape of its
// own): every scene in order, every event of the way, and the cash of a first visit (the
// tutorial's cheese is free) plus what eating pays.
TEST(PizzaMode, EveryPizzaPlaysFromTheFirstLaunchToTheNextPizza) {
  for (int pizza = 0; pizza < PizzaSelection::kPizzaCount; ++pizza) {
    SCOPED_TRACE("pizza " + std::to_string(pizza));
    engine::test_support::ScratchDirectory prefs;
    const SimResult run = RunGame(
        {"--prefs", prefs.path().string(), "--autoplay", "pizza", "--pizza", std::to_string(pizza),
         "--shape", std::to_string(pizza % 5), "--events", "--scenes", "--print-prefs"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> scenes;
    for (const char* scene :
         {"PrivacyConsent", "Splash", "1MainMenu", "ModeSelection", "2PizzaSelection",
          "3GroceryShop", "5DoughMaking", "6ShapeSelection", "7DoughRolling", "8Toppings",
          "9PizzaBaking", "10Eating", "2PizzaSelection"})
      scenes.push_back(std::string(R"("scene":")") + scene + "\"");
    EXPECT_TRUE(InOrder(run.out, scenes)) << run.out;
    std::vector<std::string> events;
    for (const std::string& event :
         {std::string("PizzaSelection"), "LevelStart" + std::to_string(pizza),
          std::string("PizzaSelectionEnd"), std::string("ShoppingScene_Start"),
          std::string("ShoppingScene_End"), std::string("DoughMaking"),
          std::string("DoughMakingEnd"), std::string("ShapeSelection"),
          std::string("ShapeSelectionEnd"), std::string("DoughRolling"),
          std::string("DoughRollingEnd"), std::string("IngredientsAddOnScene"),
          std::string("BakingPizzaScene_Start"), std::string("BakingPizzaScene_End"),
          std::string("EatingScene"), std::string("EatingSceneEnd")})
      events.push_back(R"("event":")" + event + "\"");
    EXPECT_TRUE(InOrder(run.out, events)) << run.out;
    const std::string key = R"({"key":"available_dollars","value":)";
    const size_t cash = run.out.find(key);
    ASSERT_NE(cash, std::string::npos) << run.out;
    const int dollars = std::stoi(run.out.substr(cash + key.size()));
    EXPECT_GE(dollars, 200 + 15);
    EXPECT_LE(dollars, 200 + 49);
    EXPECT_TRUE(run.unexpectedErr().empty()) << run.err;
  }
}

// Two pizzas in one run of the game, each from its own entry of --pizza; back at the pizzas the
// game state holds no topping of the pizzas before (baking and eating show exactly the flags
// set, which their own tests check).
TEST(PizzaMode, TwoPizzasInARunEachStartAfresh) {
  const SimResult run =
      RunGame({"--autoplay", "pizza", "--rounds", "2", "--pizza", "6,0", "--scenes", "--events"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(InOrder(
      run.out, {R"("event":"LevelStart6")", R"("scene":"10Eating")", R"("event":"LevelStart0")",
                R"("scene":"10Eating")", R"("scene":"2PizzaSelection")"}))
      << run.out;
  const GameManager& state = GameManager::Instance();
  for (bool topping :
       {state.isPeproniAdded, state.isSupremeLeavesAdded, state.isSupremeOliveAdded,
        state.isSupremeMiniOliveAdded, state.isSupremePeperoniAdded, state.isSupremeCapsicumAdded})
    EXPECT_FALSE(topping);
}

}  // namespace
}  // namespace sim::test
