#pragma once

#include "core/scene_names.h"

// Names of the scene's objects that players and tests look for.
namespace toppings::names {
inline constexpr const char* kScene = scene_names::kToppings;
inline constexpr const char* kNextScene = scene_names::kPizzaBaking;
inline constexpr const char* kHomeScene = scene_names::kPizzaMainMenu;
// The pizza's trigger area: only an object of this name counts as the pizza.
inline constexpr const char* kPizza = "PizzaDough";
inline constexpr const char* kSauceLayer = "SauceLayer";
inline constexpr const char* kCheeseLayer = "CheeseLayer";
inline constexpr const char* kSauceBowl = "SauceBowl";
inline constexpr const char* kGrater = "Grater";
inline constexpr const char* kHintHand = "HintHand";
inline constexpr const char* kNext = "NextButton";
inline constexpr const char* kHome = "HomeButton";
inline constexpr const char* kLoading = "LoadingScreen";
// Each topping's bowl is "<Topping>Bowl" with its handful "<Topping>Handful" as first child, and
// its pieces on the pizza are "<Topping>OnPizza" (the topping names are in
// pizza/pieces/topping_rows.h).
inline constexpr const char* kBowlSuffix = "Bowl";
inline constexpr const char* kHandfulSuffix = "Handful";
inline constexpr const char* kOnPizzaSuffix = "OnPizza";
}  // namespace toppings::names
