#pragma once

#include <array>
#include "core/scene_names.h"

// Names of the cake baking scene's objects that code outside the scene looks for.
namespace cake_baking::names {

inline constexpr const char* kScene = scene_names::kCakeBaking;
inline constexpr const char* kNextScene = scene_names::kCakeDecoration;
inline constexpr const char* kBackScene = scene_names::kCakeSelection;
// The bowl lands in the oven on touching it, the knife spreads cream on touching the cake: both
// are found by these names, exactly.
inline constexpr const char* kOven = "Oven";
inline constexpr const char* kCake = "Cake";
inline constexpr const char* kBowl = "CakeBowl";
inline constexpr const char* kDoorOpen = "OvenDoorOpen";
inline constexpr const char* kDoorClosed = "OvenDoorClose";
inline constexpr const char* kBakedCake = "BakedCake";
inline constexpr const char* kCreamLayer = "CreamLayer";
inline constexpr const char* kBakingBar = "BakingBar";
inline constexpr const char* kNeedle = "TempNeedle";
inline constexpr const char* kSmoke = "Steam";
inline constexpr const char* kCreamHolder = "CreamHolder";
inline constexpr const char* kKnife = "Knife";
inline constexpr const char* kCreamBar = "CreamBar";
inline constexpr const char* kFlavour = "CakeFlavour";
inline constexpr const char* kFadingLayer = "FadingLayer";
inline constexpr const char* kBack = "BackButton";
inline constexpr const char* kLoading = "LoadingScreen";
// The hints, in the order the steps show them.
inline constexpr const char* kBowlHint = "cakeBowlInd";
inline constexpr const char* kBowlHand = "ind_1";
inline constexpr const char* kBakedHint = "cakeDragOutInd";
inline constexpr const char* kDoorHand = "ind_2";
inline constexpr const char* kCreamHand = "creamInd";

// Per cake index, in the order of the cake selection's buttons.
inline constexpr std::array<const char*, 6> kFlavours{"strawberry", "banana", "blueberry",
                                                      "orange",     "cherry", "kiwi"};

}  // namespace cake_baking::names
