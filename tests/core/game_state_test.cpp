#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "platform/prefs/preferences.h"

namespace {

// Binds the game state to a fresh store for one test and unbinds it after.
struct BoundStore {
  engine::MemoryPreferences store;
  BoundStore() { GameManager::BindPreferences(&store); }
  ~BoundStore() { GameManager::BindPreferences(nullptr); }
};

TEST(GameManagerCash, StartsAt200AndAllowsAnyBalance) {
  BoundStore s;
  EXPECT_EQ(GameManager::GetAvailableCoins(), 200);
  GameManager::AddDollars(30);
  EXPECT_EQ(s.store.GetInt("available_dollars"), 230);
  GameManager::SubtractDollars(300);
  EXPECT_EQ(GameManager::GetAvailableCoins(), -70);
  EXPECT_STREQ(GameManager::dollars, "available_dollars");
}

TEST(GameManagerCash, SaturatesInsteadOfOverflowing) {
  BoundStore s;
  s.store.SetInt("available_dollars", INT_MAX - 5);
  GameManager::AddDollars(100);
  EXPECT_EQ(GameManager::GetAvailableCoins(), INT_MAX);
  s.store.SetInt("available_dollars", INT_MIN + 5);
  GameManager::SubtractDollars(INT_MAX);
  EXPECT_EQ(GameManager::GetAvailableCoins(), INT_MIN);
}

// The game state outlives every engine and its store: a store that is gone reads as unbound
// (under the sanitizers a dangling store would be a use after free).
TEST(GameManagerCash, AStoreThatIsGoneReadsAsUnbound) {
  {
    auto store = std::make_unique<engine::MemoryPreferences>();
    GameManager::BindPreferences(store.get());
    GameManager::AddDollars(50);
    EXPECT_EQ(GameManager::GetAvailableCoins(), 250);
  }
  EXPECT_EQ(GameManager::Instance().store(), nullptr);
  EXPECT_EQ(GameManager::GetAvailableCoins(), 200);
  GameManager::SubtractDollars(10);  // dropped
  GameManager::Instance().ResetForNewPizza();
  EXPECT_EQ(GameManager::GetAvailableCoins(), 200);
}

TEST(GameManagerState, ResetClearsTheToppingsOfThePreviousPizzaAndKeepsTheStore) {
  BoundStore s;
  GameManager& gm = GameManager::Instance();
  gm.selectedPizza = 6;
  gm.selectedShape = 3;
  gm.isSupremeOliveAdded = gm.isSupremeLeavesAdded = gm.hasSelCheese = true;
  gm.ResetForNewPizza();
  EXPECT_EQ(gm.selectedPizza, 0);
  EXPECT_EQ(gm.selectedShape, 0);
  EXPECT_FALSE(gm.isSupremeOliveAdded || gm.isSupremeLeavesAdded || gm.hasSelCheese);
  GameManager::AddDollars(1);
  EXPECT_EQ(s.store.GetInt("available_dollars"), 201);
}

TEST(GameManagerUnicornState, SelectedCakeStartsAtThreeAndKeysHaveNoPadding) {
  // ctest runs every test in a process of its own, so this is a fresh process.
  EXPECT_EQ(unicorn::GameManagerUnicorn::Instance().selectedCake, 3);
  EXPECT_EQ(prefs::LevelNumber(0), "LevelNumber0");
  EXPECT_EQ(prefs::LevelNumber(12), "LevelNumber12");
}

}  // namespace
