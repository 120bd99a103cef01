#pragma once

#include "core/scene_names.h"

// Names of the baking scene's objects that code outside the scene looks for.
namespace baking::names {

inline constexpr const char* kScene = scene_names::kPizzaBaking;
inline constexpr const char* kNextScene = scene_names::kEating;
inline constexpr const char* kOvenButton = "OvenButton";
inline constexpr const char* kOn = "OnButton";
inline constexpr const char* kOff = "OffButton";
inline constexpr const char* kCover = "OvenCover";
inline constexpr const char* kTray = "PizzaTray";
inline constexpr const char* kTrayIn = "TrayInPos";
inline constexpr const char* kTrayOut = "TrayOutPos";
inline constexpr const char* kPizza = "Pizza";
inline constexpr const char* kSauce = "Sauce";
inline constexpr const char* kCheese = "Cheese";
inline constexpr const char* kBakedCheese = "BakedCheese";
inline constexpr const char* kBar = "BakingBar";
inline constexpr const char* kSmoke = "Smoke";
inline constexpr const char* kHome = "HomeButton";
// The marks of the first to fourth press of the oven button, and the five hint hands: first
// press, second press, On, Off, fourth press.
inline constexpr const char* kMarks[] = {"ind_1", "ind_2", "ind_3", "ind_4"};
inline constexpr const char* kHands[] = {"HandIndicator", "HandIndicator2", "HandIndicator3",
                                         "HandIndicator4", "HandIndicator5"};

}  // namespace baking::names
