/*
 * Answers by casting an object's enabled components to PointerHandler, stopping at the first
 * match; no components gives false.
 */
#include "platform/input/pointer_handler.h"

#include <algorithm>

#include "platform/objects/game_object.h"

namespace engine {

bool HandlesTouches(const GameObject& object) {
  return std::any_of(object.components().begin(), object.components().end(), [](const auto& c) {
    return c->enabled() && dynamic_cast<const PointerHandler*>(c.get()) != nullptr;
  });
}

}  // namespace engine
