#pragma once

#include "platform/objects/math.h"

namespace engine {

class GameObject;

struct PointerEvent {
  Vec2 screenPosition;  // pixels of the design screen, origin bottom left
  Vec2 delta;           // movement since the previous pointer event of this touch
  // On release: the object the finger was lifted over (after the same hit test as a press).
  GameObject* releasedOver = nullptr;
};

// Mixed into components that take touches. The engine delivers a press to the topmost object
// hit; the drag handler then runs every frame while that finger stays down and the release
// handler when it lifts, wherever the finger is by then.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

// True when an enabled component of the object takes touches: the object, not an ancestor,
// handles what lands on it.
bool HandlesTouches(const GameObject& object);

}  // namespace engine
