#pragma once

#include "core/scene_names.h"

// Names of the eating scene's objects that code outside the scene looks for.
namespace eating::names {

inline constexpr const char* kScene = scene_names::kEating;
inline constexpr const char* kNextScene = scene_names::kPizzaSelection;
inline constexpr const char* kHomeScene = scene_names::kModeSelection;
inline constexpr const char* kPizza = "Pizza";
inline constexpr const char* kSlicesGrid = "SlicesGrid";
// A panel button per number of cuts: "SliceButton1" … "SliceButton4".
inline constexpr const char* kSliceButtonPrefix = "SliceButton";
inline constexpr const char* kGridHand = "GridHandIndicator";
inline constexpr const char* kBiteHand = "BiteHand";
inline constexpr const char* kKnife = "Knife";
// The cut lines "CutLine<shape>_<k>" and the bite spots "BiteSpot<i>", each with its mask.
inline constexpr const char* kCutLinePrefix = "CutLine";
inline constexpr const char* kBiteSpotPrefix = "BiteSpot";
inline constexpr const char* kBiteMask = "BiteMask";
inline constexpr const char* kSteam = "Steam";
inline constexpr const char* kCelebration = "Celebration";
inline constexpr const char* kPrompt = "EatPrompt";
inline constexpr const char* kLoadingNew = "LoadingNew";
inline constexpr const char* kHome = "HomeButton";

}  // namespace eating::names
