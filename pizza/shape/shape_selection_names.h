#pragma once

#include <string>
#include "core/scene_names.h"

// Names of the shape selection's objects that code outside the scene looks for.
namespace shape::names {

inline constexpr const char* kScene = scene_names::kShapeSelection;
inline constexpr const char* kNextScene = scene_names::kDoughRolling;
inline constexpr const char* kNext = "NextButton";
inline constexpr const char* kBack = "BackButton";
inline constexpr const char* kHome = "HomeButton";

// The card of a shape index.
inline std::string Card(int shape) {
  return "ShapeCard" + std::to_string(shape);
}

}  // namespace shape::names
