#pragma once

#include "platform/input/pointer_handler.h"
#include "platform/objects/component.h"
#include "platform/objects/math.h"
#include "platform/objects/ref.h"
#include "platform/objects/transient.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_event.h"

namespace engine {

// A tap target. It clicks when a finger that pressed it is lifted over it (or over one of its
// children, such as its label) while it is interactable; a finger that slides off and is lifted
// elsewhere cancels the click. The button needs something that fingers hit: a picture that
// catches touches on its own object or on a child, or a touch area.
class Button final : public Behaviour<Button>, public PointerHandler {
 public:
  bool interactable = true;
  UiEvent<> onClick;
  // Darkened while a finger holds the button over it; empty: the Graphic on the button's object.
  Ref<Graphic> targetGraphic;
  // Multiplies the target's red, green and blue while held. Alpha is left alone, so a fade that
  // runs during the press is kept.
  Color pressedTint{0.8f, 0.8f, 0.8f, 1};

  // A finger pressed the button and has not been lifted yet.
  bool held() const { return press_->held; }
  // Runs the click handlers as a tap would, when the button is interactable, enabled and shown.
  void Click();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisable() override;

 private:
  struct Press {
    bool held = false;
    bool tinted = false;
    Ref<Graphic> tintedGraphic;
    Color original;  // the rgb before the tint
    Color written;   // the rgb the tint wrote
  };
  // True when the touch that ends or moves over this object would be ours: the object is this
  // button or a descendant whose touches are not taken by a handler of its own.
  bool IsOver(const GameObject* over) const;
  void ShowPressed(bool pressed);

  Transient<Press> press_;
};

}  // namespace engine
