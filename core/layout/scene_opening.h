#pragma once

#include <string>

#include "core/layout/scene_kit.h"

namespace layout {

// Which mode a scene belongs to: it decides the scene's sound manager.
enum class Mode { kPizza, kCake };

// What every scene starts with: the camera, the mode's sound manager, and the canvas with the
// background picture over the whole screen. Returns the canvas.
GameObject& BeginScene(SceneKit& kit, std::string background, Mode mode = Mode::kPizza);

}  // namespace layout
