#pragma once

#include <functional>

#include "platform/objects/math.h"

namespace engine {
class GameObject;
}

namespace feedback {

// Scales the object to `peak` over `upSeconds`, then to `rest` over `downSeconds`, then runs
// `done` (if any). A pop already running on the object is dropped first, so that two pops in
// quick succession cannot leave it at a half-way scale.
void Pop(engine::GameObject& object, engine::Vec3 peak, float upSeconds, engine::Vec3 rest,
         float downSeconds, std::function<void()> done = {});

}  // namespace feedback
