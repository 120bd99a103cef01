#pragma once

#include <array>
#include <cstdint>

#include "core/game_manager.h"
#include "pizza/toppings/addon_drag.h"
#include "pizza/toppings/ingredients_addition.h"

namespace toppings {

// One topping: the handful's flag, its bowl, landing slot and pieces on the pizza, the game-state
// flag the baking and eating scenes read (none for the onion), and the pizzas that offer it.
struct ToppingRow {
  const char* name;     // object names: "<name>Bowl", "<name>Handful", "<name>OnPizza"
  const char* picture;  // "topping_<picture>", shared with the baking and eating scenes
  bool AddonDrag::*flag;
  IngredientsAddition::Object IngredientsAddition::*bowl;
  IngredientsAddition::Object IngredientsAddition::*slot;
  IngredientsAddition::Object IngredientsAddition::*onPizza;
  bool GameManager::*added;
  uint8_t pizzas;  // bit i: pizza index i offers it
};

using A = IngredientsAddition;
using D = AddonDrag;
using G = GameManager;

inline constexpr uint8_t Pizzas(std::initializer_list<int> indices) {
  uint8_t bits = 0;
  for (int i : indices)
    bits = static_cast<uint8_t>(bits | (1u << i));
  return bits;
}

// In allItemsList order, which is the order the toppings are offered in.
inline constexpr std::array<ToppingRow, 21> kToppings{{
    {"Olives", "olive", &D::is_olive, &A::oliveBowl, &A::oliveBowlPos, &A::olivesObj,
     &G::isOliveAdded, Pizzas({0, 1, 2, 4})},
    {"Capsicum", "capsicum", &D::is_capsicum, &A::capsicumBowl, &A::capsicumBowlPos,
     &A::capsicumObj, &G::isCapsicumAdded, Pizzas({2, 4})},
    {"Pepperoni", "pepperoni", &D::is_peproni, &A::peproniBowl, &A::peproniBowlPos, &A::peproniObj,
     &G::isPeproniAdded, Pizzas({1, 2, 3, 4})},
    {"Mushrooms", "mushroom", &D::is_mushroom, &A::mushroomBowl, &A::mushroomBowlPos,
     &A::mushroomObj, &G::isMushroomAdded, Pizzas({0, 1, 2, 3, 4})},
    {"Onion", "onion", &D::isOnion, &A::onionBowl, &A::onionPos, &A::onionObj, nullptr,
     Pizzas({0, 1, 2, 3, 4})},
    {"HawaiianPepperoni", "hawaiian_peperroni", &D::is_HawaiianPeperoni, &A::HawaiianPeperoniBowl,
     &A::HawaiianPeperoniBowlPos, &A::HawaiianPeperoniObj, &G::isHawaiianPeperroniAdded,
     Pizzas({5})},
    {"HawaiianTomato", "hawaiian_tomato", &D::is_HawaiianTomatto, &A::HawaiianTomatoBowl,
     &A::HawaiianTomatoPos, &A::HawaiianTomatoObj, &G::isHawaiianTomatoAdded, Pizzas({5})},
    {"HawaiianOlives", "hawaiian_olive", &D::is_HawaiianOlive, &A::HawaiianOliveBowl,
     &A::HawaiianOlivePos, &A::HawaiianOliveObj, &G::isHawaiianOliveAdded, Pizzas({5})},
    {"HawaiianMiniOlives", "hawaiian_mini_olive", &D::is_HawaiianMiniOlive,
     &A::HawaiianMiniOliveBowl, &A::HawaiianMiniOlivePos, &A::HawaiianMiniOliveObj,
     &G::isHawaiianMiniOliveAdded, Pizzas({5})},
    {"SupremePepperoni", "supreme_peperoni", &D::is_PeperoniSupreme, &A::PeperoniSupremeBowl,
     &A::PeperoniSupremePos, &A::PeperoniSupremeObj, &G::isSupremePeperoniAdded, Pizzas({6})},
    {"SupremeLeaves", "supreme_leaves", &D::is_LeavesSupreme, &A::LeavesSupremeBowl,
     &A::LeavesSupremePos, &A::LeavesSupremeObj, &G::isSupremeLeavesAdded, Pizzas({6})},
    {"SupremeOlives", "supreme_olive", &D::is_OlivesSupreme, &A::OlivesSupremeBowl,
     &A::OlivesSupremePos, &A::OlivesSupremeObj, &G::isSupremeOliveAdded, Pizzas({6})},
    {"SupremeMiniOlives", "supreme_mini_olive", &D::is_MiniOlivesSupreme, &A::MiniOlivesSupremeBowl,
     &A::MiniOlivesSupremePos, &A::MiniOlivesSupremeObj, &G::isSupremeMiniOliveAdded, Pizzas({6})},
    {"SupremeCapsicum", "supreme_capsicum", &D::is_CapsicumSupreme, &A::CapsicumSupremeBowl,
     &A::CapsicumSupremePos, &A::CapsicumSupremeObj, &G::isSupremeCapsicumAdded, Pizzas({6})},
    {"TexanOlives", "texan_olive", &D::is_OlivesTexan, &A::OlivesTexanBowl, &A::OlivesTexanPos,
     &A::OlivesTexanObj, &G::isTexanOliveAdded, Pizzas({7})},
    {"TexanMiniOlives", "texan_mini_olive", &D::is_MiniOlivesTexan, &A::MiniOlivesTexanBowl,
     &A::MiniOlivesTexanPos, &A::MiniOlivesTexanObj, &G::isTexanMiniOliveAdded, Pizzas({7})},
    {"TexanPepperoni", "texan_peperoni", &D::is_PeperoniTexan, &A::PeperoniTexanBowl,
     &A::PeperoniTexanPos, &A::PeperoniTexanObj, &G::isTexanPeperoniAdded, Pizzas({7})},
    {"TexanLeaves", "texan_leaves", &D::is_LeavesTexan, &A::LeavesTexanBowl, &A::LeavesTexanPos,
     &A::LeavesTexanObj, &G::isTexanLeavesAdded, Pizzas({7})},
    {"TexanGreenCapsicum", "texan_capsicum_green", &D::is_GreenCapsicumTexan,
     &A::GreenCapsicumTexanBowl, &A::GreenCapsicumTexanPos, &A::GreenCapsicumTexanObj,
     &G::isTexanCapsicumGreenAdded, Pizzas({7})},
    {"TexanRedCapsicum", "texan_capsicum_red", &D::is_RedCapsicumTexan, &A::RedCapsicumTexanBowl,
     &A::RedCapsicumTexanPos, &A::RedCapsicumTexanObj, &G::isTexanCapsicumRedAdded, Pizzas({7})},
    {"TexanOrangeCapsicum", "texan_capsicum_orange", &D::is_OrangeCapsicumTexan,
     &A::OrangeCapsicumTexanBowl, &A::OrangeCapsicumTexanPos, &A::OrangeCapsicumTexanObj,
     &G::isTexanCapsicumOrangeAdded, Pizzas({7})},
}};

// The order in which a landing handful's flags are read: the first set one decides, the onion
// before all of them. Indices into kToppings.
inline constexpr std::array<int, 21> kLandingOrder{4,  0,  1, 2,  3,  5,  6,  7,  8,  10, 13,
                                                   12, 11, 9, 18, 17, 15, 14, 20, 16, 19};

// Log lines written at scene start, per pizza index.
inline constexpr std::array<const char*, 8> kPizzaLogLines{
    "Peperoni", "Fajita", "Chicago", "Italian", "Mama Mia Classic", "Hawaiian", "Supreme", "Texan"};

}  // namespace toppings
