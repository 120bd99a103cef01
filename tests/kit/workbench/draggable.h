#pragma once

#include <string>

#include "platform/input/pointer_handler.h"
#include "platform/objects/component.h"
#include "platform/objects/math.h"
#include "platform/objects/ref.h"

namespace workbench {

// Follows the finger that pressed it. Dropped over the target's touch area it settles on the
// target and reports it once per drop; dropped anywhere else it stays where it was let go.
class Draggable : public engine::Behaviour<Draggable>, public engine::PointerHandler {
 public:
  engine::Ref<engine::GameObject> dropTarget;
  std::string dropEvent;       // analytics event for a drop on the target
  std::string dropPreference;  // set to 1 once it has been dropped on the target

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  engine::Vec3 PointerWorld(engine::Vec2 screen) const;

  engine::Vec3 grabOffset_;  // from the finger to the object, so it does not jump under it
};

}  // namespace workbench
