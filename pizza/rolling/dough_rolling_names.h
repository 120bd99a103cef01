#pragma once

#include "core/scene_names.h"

// Names of the dough rolling's objects that code outside the scene looks for.
namespace rolling::names {

inline constexpr const char* kScene = scene_names::kDoughRolling;
inline constexpr const char* kNextScene = scene_names::kToppings;
inline constexpr const char* kDough = "Dough";
inline constexpr const char* kPin = "RollingPin";
inline constexpr const char* kPinHint = "HintHand";
inline constexpr const char* kCutter = "Cutter";
inline constexpr const char* kShapedDough = "ShapedDough";
inline constexpr const char* kHome = "HomeButton";
// The clips' states and the event at the last frame of the flattening.
inline constexpr const char* kFlattenState = "Flatten";
inline constexpr const char* kRollState = "Roll";
inline constexpr const char* kRollingCompleted = "RollingCompleted";

}  // namespace rolling::names
