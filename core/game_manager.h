#pragma once

#include <vector>

#include "platform/prefs/preferences.h"

// What one pizza-mode scene hands to the next during a play-through. A plain process-wide
// object, created on first use and never saved; the cash lives only in the saved preferences.
class GameManager {
 public:
  static GameManager& Instance();

  // The store that the cash operations read and write; bound by the scene layer before any
  // scene is built (see scenes/game_scenes.cpp). Held weakly, as this object outlives every
  // engine: unbound or gone, cash reads as the starting amount and writes are dropped.
  static void BindPreferences(engine::Preferences* store);

  static int GetAvailableCoins();
  static void AddDollars(int cashIn);
  static void SubtractDollars(int cashOut);

  // Name of the cash key.
  static const char* const dollars;

  int selectedPizza = 0;
  int selectedShape = 0;
  bool hasSelCheese = false;
  bool isOliveAdded = false;
  bool isCapsicumAdded = false;
  bool isPeproniAdded = false;
  bool isCheeseAdded = false;
  bool isMushroomAdded = false;
  bool isHawaiianPeperroniAdded = false;
  bool isHawaiianTomatoAdded = false;
  bool isHawaiianOliveAdded = false;
  bool isHawaiianMiniOliveAdded = false;
  bool isSupremeLeavesAdded = false;
  bool isSupremeOliveAdded = false;
  bool isSupremeMiniOliveAdded = false;
  bool isSupremePeperoniAdded = false;
  bool isSupremeCapsicumAdded = false;
  bool isTexanPeperoniAdded = false;
  bool isTexanOliveAdded = false;
  bool isTexanLeavesAdded = false;
  bool isTexanMiniOliveAdded = false;
  bool isTexanCapsicumRedAdded = false;
  bool isTexanCapsicumGreenAdded = false;
  bool isTexanCapsicumOrangeAdded = false;
  // The toppings put on that have no flag above, by topping index; a later pizza's toppings
  // need no field of their own.
  std::vector<bool> otherToppingsAdded;

  // Back to a new pizza: index and shape 0, no cheese choice, no topping recorded.
  void ResetForNewPizza();

  engine::Preferences* store() const { return store_.get(); }

 private:
  GameManager() = default;
  engine::PreferencesRef store_;
};

namespace unicorn {

// Cake mode's counterpart: the chosen cake, 3 until the first choice.
class GameManagerUnicorn {
 public:
  static GameManagerUnicorn& Instance();
  int selectedCake = 3;

 private:
  GameManagerUnicorn() = default;
};

}  // namespace unicorn
