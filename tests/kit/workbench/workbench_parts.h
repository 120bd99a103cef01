#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/objects/game_object.h"

namespace workbench {

// Pieces the workbench scenes share.
engine::GameObject& AddCamera(engine::Engine& engine);
engine::GameObject& AddCanvas(engine::Engine& engine);
// A picture that catches touches with a text label as its child; the caller adds what it does.
engine::GameObject& AddButtonPicture(engine::Engine& engine, engine::GameObject& canvas,
                                     std::string name, engine::Vec3 position, std::string label);

}  // namespace workbench
