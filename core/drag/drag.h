#pragma once

#include "platform/input/pointer_handler.h"
#include "platform/objects/component.h"
#include "platform/objects/math.h"
#include "platform/objects/transient.h"
#include "platform/ui/ui_event.h"

namespace drag {

// A multicast event without arguments. Its subscribers belong to the object they subscribed
// on: a duplicate of the object starts with none, as nothing has wired the copy up yet.
using ActionEvent = engine::Transient<engine::UiEvent<>>;

// An object that sticks to the finger that pressed it and, when let go, hops back to where it
// was picked up unless its own logic has taken it over. The object carries a touch area (also
// its trigger area); the hop switches it off so the object can be neither grabbed nor touch
// anything until it has landed.
//
// Screen points become world points through the main camera at the depth screenPoint.z. The
// press records offset from the touch point shifted by offsetValue and the drag follows the
// unshifted one, so a non-zero offsetValue lifts the object by -offsetValue on the first drag
// frame and keeps it there, clear of the finger.
class DraggableObject : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr float kReturnJumpHeight = 1.5f;  // world units
  static constexpr float kReturnSeconds = 0.5f;

  bool is_dragable = true;
  bool is_allowed_to_return = true;
  engine::Vec2 offsetValue;  // screen pixels
  engine::Vec3 old_position;
  engine::Vec3 screenPoint;  // only z, the depth, is used
  engine::Vec3 offset;
  ActionEvent ActionDownEvent;
  ActionEvent ActionMoveEvent;
  ActionEvent ActionUpEvent;

  // Raises ActionMoveEvent; for scene bindings.
  void _rem_event_function();

  // Derived objects replace these and call the base where their own logic says.
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 protected:
  // Switches the object's touch area; an object without one has nothing to switch.
  void SetTouchAreaOn(bool on);
  // Runs when the hop back has landed and the touch area is on again.
  virtual void OnReturnLanded() {}

 private:
  engine::Vec3 WorldPointOf(engine::Vec2 screen) const;
  void ReturnLanded();
};

}  // namespace drag

// Pizza mode's draggable object; the base of the shop items and the kitchen's ingredients.
class Drag : public engine::Behaviour<Drag, drag::DraggableObject> {};

namespace unicorn {

// Cake mode's draggable object, the same behaviour with a base of its own.
class DragUnicorn : public engine::Behaviour<DragUnicorn, drag::DraggableObject> {};

}  // namespace unicorn
