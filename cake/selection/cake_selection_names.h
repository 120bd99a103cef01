#pragma once

#include <string>
#include "core/scene_names.h"

// The cakes of cake mode and the names of the cake selection's objects that players and tests
// look for.
namespace cake_selection {

// Cake indices run from 0 to kCakeCount - 1, in the order of the selection's buttons:
// strawberry, banana, blueberry, orange, cherry, kiwi. Later scenes pick per-cake pictures by
// them.
inline constexpr int kCakeCount = 6;

namespace names {
inline constexpr const char* kScene = scene_names::kCakeSelection;
inline constexpr const char* kNextScene = scene_names::kCakeMixing;
inline constexpr const char* kHand = "HandInd";
inline constexpr const char* kFadingLayer = "FadingLayer";
inline constexpr const char* kLoading = "LoadingScreen";
inline constexpr const char* kBack = "BackButton";

// The button of a cake index; its first child is the badge a finished cake loses.
inline std::string Button(int cake) {
  return "CakeButton" + std::to_string(cake);
}
}  // namespace names

}  // namespace cake_selection
