#pragma once

#include "core/scene_names.h"

// Names of the mixing scene's objects that players and tests look for.
namespace mixing::names {
inline constexpr const char* kScene = scene_names::kCakeMixing;
inline constexpr const char* kNextScene = scene_names::kCakeBaking;
inline constexpr const char* kBowl = "Bowl";  // what every ingredient goes into
inline constexpr const char* kBowlContent = "BowlContent";
inline constexpr const char* kFlour = "Flour";
inline constexpr const char* kMilk = "Milk";
inline constexpr const char* kBakingPowder = "BakingPowder";
inline constexpr const char* kEgg = "Egg";
inline constexpr const char* kEggHolder = "EggHolder";
inline constexpr const char* kButterHolder = "ButterHolder";
inline constexpr const char* kButter = "Butter";
inline constexpr const char* kSalt = "Salt";
inline constexpr const char* kEggInBowl = "EggInBowl";
inline constexpr const char* kTapButtonForEgg = "TapButtonForEgg";
inline constexpr const char* kFruit = "Fruit";
inline constexpr const char* kFruitLayer = "FruitLayer";
inline constexpr const char* kMixingLayer = "MixingLayer";
inline constexpr const char* kBeater = "Beater";
inline constexpr const char* kWhisk = "Whisk";
inline constexpr const char* kSkip = "SkipButton";
inline constexpr const char* kBack = "BackButton";  // to the cake selection
inline constexpr const char* kLoading = "LoadingScreen";
// The hints, in the order the steps show them.
inline constexpr const char* kFlourHint = "FlourHint";
inline constexpr const char* kMilkHint = "MilkHint";
inline constexpr const char* kBakingPowderHint = "BakingPowderHint";
inline constexpr const char* kEggHint = "EggHint";
inline constexpr const char* kEggTapHint = "EggTapHint";
inline constexpr const char* kButterHint = "ButterHint";
inline constexpr const char* kFruitHint = "FruitHint";
// The breaking egg's clip calls this as the shell cracks.
inline constexpr const char* kEggBreakEvent = "EGG_BREAK_CALLBACK";
}  // namespace mixing::names
