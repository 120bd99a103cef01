#include "core/game_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/pref_keys.h"
#include "core/saturating.h"
#include "platform/prefs/preferences.h"

// The key is spelled once, in pref_keys.h; the view wraps a literal, so it is terminated.
const char* const GameManager::dollars = prefs::kAvailableDollars.data();

GameManager& GameManager::Instance() {
  // Created on first use and alive until the process ends; the game's one pizza-mode state.
  static GameManager instance;
  return instance;
}

void GameManager::BindPreferences(engine::Preferences* store) {
  Instance().store_ = engine::PreferencesRef(store);
}

int GameManager::GetAvailableCoins() {
  engine::Preferences* store = Instance().store();
  return store ? store->GetInt(prefs::kAvailableDollars, prefs::kStartingDollars)
               : prefs::kStartingDollars;
}

namespace {
void StoreBalance(int64_t change) {
  if (engine::Preferences* store = GameManager::Instance().store()) {
    store->SetInt(prefs::kAvailableDollars,
                  saturating::Sum(GameManager::GetAvailableCoins(), change));
  }
}
}  // namespace

void GameManager::AddDollars(int cashIn) {
  StoreBalance(cashIn);
}

void GameManager::SubtractDollars(int cashOut) {
  StoreBalance(-int64_t{cashOut});
}

void GameManager::ResetForNewPizza() {
  const engine::PreferencesRef store = store_;
  *this = GameManager();
  store_ = store;
}

namespace unicorn {

GameManagerUnicorn& GameManagerUnicorn::Instance() {
  static GameManagerUnicorn instance;
  return instance;
}

}  // namespace unicorn
