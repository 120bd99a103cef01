/*
 * Trigger callbacks keep is_stay current, and the release reads it to choose between taking the
 * object over and the base's hop back.
 */
#include "core/drag/target_drag.h"

#include "core/sound/sound_manager.h"

void TargetDrag::OnPointerDown(const engine::PointerEvent& event) {
  Drag::OnPointerDown(event);
  if (is_dragable) sound::Play(&SoundManager::PlayPickupSound);
}

void TargetDrag::OnPointerUp(const engine::PointerEvent& event) {
  // A release after TakeOver stops here, so it neither drops again nor hops back.
  if (!is_dragable) return;
  if (is_stay && use_ == Use::kDrop) {
    TakeOver();
    DroppedOnTarget();
    return;
  }
  BeforeHopBack();
  Drag::OnPointerUp(event);
}

void TargetDrag::OnTriggerStay(engine::GameObject& other) {
  if (other.name() != target_) return;
  is_stay = true;
  StaysOnTarget();
}

void TargetDrag::OnTriggerExit(engine::GameObject& /*other*/) {
  is_stay = false;
  LeftATrigger();
}

void TargetDrag::TakeOver() {
  is_dragable = false;
  SetTouchAreaOn(false);
}
