#include "platform/ui/button.h"

#include <algorithm>

#include "platform/engine.h"

namespace engine {

namespace {
bool SameRgb(Color a, Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}
}  // namespace

void Button::Click() {
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

bool Button::IsOver(const GameObject* over) const {
  for (const GameObject* o = over; o; o = o->parent()) {
    if (o == &gameObject()) return true;
    if (HandlesTouches(*o)) return false;  // a nested button or handler of its own
  }
  return false;
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
  if (!interactable) return;
  press_->held = true;
  ShowPressed(true);
}

void Button::OnPointerDrag(const PointerEvent& event) {
  if (!press_->held) return;
  ShowPressed(interactable && IsOver(Input::HitTest(engine(), event.screenPosition)));
}

void Button::OnPointerUp(const PointerEvent& event) {
  const bool wasHeld = press_->held;
  press_->held = false;
  ShowPressed(false);
  // The click may hide or destroy the button; nothing of it is touched afterwards.
  if (wasHeld && interactable && IsOver(event.releasedOver)) onClick.Invoke();
}

void Button::OnDisable() {
  // Hidden or switched off while held: its release will never come.
  press_->held = false;
  ShowPressed(false);
}

void Button::ShowPressed(bool pressed) {
  Press& p = *press_;
  if (pressed == p.tinted) return;
  if (pressed) {
    Graphic* graphic = targetGraphic ? targetGraphic.get() : gameObject().GetComponent<Graphic>();
    if (!graphic) return;
    p.tinted = true;
    p.tintedGraphic = graphic;
    p.original = graphic->color;
    graphic->color.r *= pressedTint.r;
    graphic->color.g *= pressedTint.g;
    graphic->color.b *= pressedTint.b;
    p.written = graphic->color;
    return;
  }
  p.tinted = false;
  // Restores only what the tint wrote: a colour someone else set during the press stays.
  Graphic* graphic = p.tintedGraphic.get();
  if (graphic && SameRgb(graphic->color, p.written)) {
    graphic->color.r = p.original.r;
    graphic->color.g = p.original.g;
    graphic->color.b = p.original.b;
  }
  p.tintedGraphic = nullptr;
}

}  // namespace engine
