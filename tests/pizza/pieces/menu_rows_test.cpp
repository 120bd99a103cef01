#include <gtest/gtest.h>

#include <string>

#include "pizza/pieces/topping_rows.h"
#include "pizza/selection/pizza_rows.h"
#include "platform/headless/built_assets.h"
#include "platform/log/log.h"

namespace {

// A row naming a picture the build lacks would draw a placeholder without a word in the log.
TEST(MenuRows, EveryPictureThatAPizzaOrAToppingNamesIsInTheBuild) {
  engine::Log log;
  const engine::BuiltAssets assets = engine::LoadBuiltAssets(TK_BUILT_ASSETS_DIR, log);
  ASSERT_NE(assets.pictures, nullptr);
  const auto inBuild = [&](const char* picture) {
    return assets.pictures->NaturalSize(picture).has_value();
  };
  for (const pizza_rows::PizzaRow& pizza : pizza_rows::kPizzas)
    EXPECT_TRUE(inBuild(pizza.card)) << pizza.card;
  for (const topping_rows::ToppingRow& row : topping_rows::kToppings) {
    EXPECT_TRUE(inBuild(row.raw)) << row.name << ": " << row.raw;
    EXPECT_TRUE(inBuild(row.handful)) << row.name << ": " << row.handful;
    if (topping_rows::Baked(row)) {
      EXPECT_TRUE(inBuild(row.baked)) << row.name << ": " << row.baked;
    }
  }
}

// The last pizza of the menu has its own place in a set, and nothing past the menu has one.
TEST(MenuRows, APizzaSetHoldsTheLastPizzaAndNothingPastTheMenu) {
  constexpr int kLast = pizza_rows::kPizzaCount - 1;
  constexpr pizza_rows::PizzaSet last{kLast};
  EXPECT_TRUE(last.Has(kLast));
  for (int other = 0; other < kLast; ++other)
    EXPECT_FALSE(last.Has(other)) << other;
  EXPECT_FALSE(last.Has(pizza_rows::kPizzaCount));
  EXPECT_FALSE(last.Has(-1));
}

// A topping is noted for the oven and the table once put on, and forgotten with the pizza; the
// onion, which stays off the baked pizza, never is.
TEST(MenuRows, APutOnToppingIsNotedUntilTheNextPizza) {
  GameManager& game = GameManager::Instance();
  game.ResetForNewPizza();
  for (int i = 0; i < topping_rows::kToppingCount; ++i) {
    const topping_rows::ToppingRow& row = topping_rows::kToppings[static_cast<size_t>(i)];
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(topping_rows::Added(game, i));
    topping_rows::NoteAdded(game, i);
    EXPECT_EQ(topping_rows::Added(game, i), topping_rows::Baked(row));
    game.ResetForNewPizza();
    EXPECT_FALSE(topping_rows::Added(game, i));
  }
  EXPECT_FALSE(topping_rows::Added(game, topping_rows::kToppingCount));
  EXPECT_FALSE(topping_rows::Added(game, -1));
}

}  // namespace
