#include "cake/baking/cake_bowl_drag.h"

#include "cake/baking/cake_baking.h"
#include "cake/baking/cake_baking_names.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"
#include "platform/objects/weak_call.h"

void CakeBowlDrag::OnPointerDown(const engine::PointerEvent& event) {
  // Picking it up is answered at once, not only when it lands.
  if (is_dragable && unicorn::SoundManagerUnicorn::instance) {
    unicorn::SoundManagerUnicorn::instance->PlayPickupSound();
  }
  DragUnicorn::OnPointerDown(event);
}

void CakeBowlDrag::OnTriggerEnter(engine::GameObject& other) {
  if (!is_dragable || other.name() != cake_baking::names::kOven) return;
  // Cleared before the tweens start, so another oven contact during the half-second hop fails the
  // check above and BakeTheCake isn't called twice.
  is_dragable = false;
  SetTouchAreaOn(false);
  CakeBaking* scene = _script.get();
  engine::GameObject* inOven = scene ? scene->bowlOvenPos.get() : nullptr;
  if (!inOven) {
    engine().log().Error("cake bowl: no place in the oven to go to");
    // Baking still starts, so a missing marker doesn't stall the scene.
    Landed();
    return;
  }
  engine().tweens().Scale(gameObject(), inOven->localScale, kIntoOvenSeconds);
  engine()
      .tweens()
      .Jump(gameObject(), inOven->position(), kIntoOvenJumpHeight, 1, kIntoOvenSeconds)
      .OnComplete(engine::WeakCall(*this, &CakeBowlDrag::Landed));
}

void CakeBowlDrag::Landed() {
  if (CakeBaking* scene = _script.get()) {
    scene->BakeTheCake();
  } else {
    engine().log().Error("cake bowl: in the oven with no scene to tell");
  }
}
