#pragma once

#include "platform/input/pointer_handler.h"
#include "platform/objects/component.h"
#include "platform/ui/ui_event.h"

// Reports a finger going down on its object and coming up again, wherever it is lifted: for
// controls that act while held, such as the shelf's arrows.
class PressAndHold : public engine::Behaviour<PressAndHold>, public engine::PointerHandler {
 public:
  engine::UiEvent<> onDown;
  engine::UiEvent<> onUp;

  void OnPointerDown(const engine::PointerEvent& /*event*/) override { onDown.Invoke(); }
  void OnPointerUp(const engine::PointerEvent& /*event*/) override { onUp.Invoke(); }
};
