/*
 * Moves an object with the finger and, on release, can jump it back. Pointer down records the grab
 * offset and return point that the later handlers need. Each handler raises its event while
 * is_dragable holds.
 */
#include "core/drag/drag.h"

#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/objects/weak_call.h"

namespace drag {

void DraggableObject::_rem_event_function() {
  if (ActionMoveEvent->listenerCount() > 0) ActionMoveEvent->Invoke();
}

engine::Vec3 DraggableObject::WorldPointOf(engine::Vec2 screen) const {
  return engine().ScreenToWorldPoint({screen.x, screen.y, screenPoint.z});
}

void DraggableObject::SetTouchAreaOn(bool on) {
  if (auto* area = gameObject().GetComponent<engine::TouchArea>()) area->SetEnabled(on);
}

void DraggableObject::OnPointerDown(const engine::PointerEvent& event) {
  if (!is_dragable) return;
  const engine::Vec3 grabbed = gameObject().position();
  // An object at x 5 grabbed at world x 3, with offsetValue zero, keeps offset 2: a finger at 4
  // puts it at 6.
  offset = grabbed - WorldPointOf(event.screenPosition + offsetValue);
  ActionDownEvent->Invoke();
  // Read after the event: a subscriber that moves the object moves the way back with it.
  old_position = gameObject().position();
}

void DraggableObject::OnPointerDrag(const engine::PointerEvent& event) {
  if (!is_dragable) return;
  gameObject().SetPosition(WorldPointOf(event.screenPosition) + offset);
  ActionMoveEvent->Invoke();
}

void DraggableObject::OnPointerUp(const engine::PointerEvent& /*event*/) {
  if (!is_dragable) return;
  ActionUpEvent->Invoke();
  // Read after the event, so a subscriber can still forbid the return.
  if (!is_allowed_to_return) return;
  // A grab in mid-jump would overwrite old_position with a point in the air.
  SetTouchAreaOn(false);
  engine()
      .tweens()
      .Jump(gameObject(), old_position, kReturnJumpHeight, 1, kReturnSeconds)
      .OnComplete(engine::WeakCall(*this, &DraggableObject::ReturnLanded));
}

void DraggableObject::ReturnLanded() {
  SetTouchAreaOn(true);
  OnReturnLanded();
}

}  // namespace drag
