/*
 * Turns an up-and-down finger drag into movement of the pin, and that movement into progress of
 * the dough's clip. The pointer handlers move the pin and keep is_down; Update compares the pin's
 * placement with the last one noted and switches the clips and the sound to match. DoughRolling
 * ends the rolling by clearing is_dragable and is_down, after which a press only hides the hint.
 */
#include "pizza/rolling/roller_drag.h"

#include <limits>

#include "core/scene_data.h"
#include "core/sound/sound_manager.h"
#include "pizza/rolling/dough_rolling.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"

void RollerDrag::Start() {
  if (!min_y || !max_y) {
    engine().log().Error("rolling pin: a height bound is missing; the pin is not held back there");
  }
  if (Indicator) {
    engine()
        .tweens()
        .LocalMoveY(*Indicator, kHintTopY, kHintSeconds)
        .SetLoops(-1, engine::LoopType::kRestart);
  }
  NotePlacement();
}

void RollerDrag::OnPointerDown(const engine::PointerEvent& event) {
  scene_data::SetShown(Indicator.get(), false);
  if (!is_dragable) return;
  Drag::OnPointerDown(event);
  is_down = true;
  // The pin rolls only once the finger moves: the pick-up sound tells the child it is held.
  if (SoundManager::instance) SoundManager::instance->PlayPickupSound();
}

void RollerDrag::OnPointerDrag(const engine::PointerEvent& event) {
  if (!is_dragable) return;
  const engine::Vec3 finger =
      engine().ScreenToWorldPoint({event.screenPosition.x, event.screenPosition.y, screenPoint.z});
  const float target = finger.y + offset.y;
  const float low = min_y ? min_y->position().y : -std::numeric_limits<float>::infinity();
  const float high = max_y ? max_y->position().y : std::numeric_limits<float>::infinity();
  // A target on or past a bound is dropped, not clamped: with bounds of -4 and 3, a jump from 2.5
  // to 3.2 leaves the pin at 2.5. A missing bound counts as infinite, so that side is open.
  if (target > low && target < high) {
    gameObject().SetPosition({gameObject().position().x, target, 0});
  }
  ActionMoveEvent->Invoke();
}

void RollerDrag::OnPointerUp(const engine::PointerEvent& event) {
  if (!is_dragable) return;
  Drag::OnPointerUp(event);
  is_down = false;
}

void RollerDrag::Update() {
  if (!is_down) {
    SetRolling(false);
    if (SoundManager::instance && SoundManager::instance->roll_dough_sound) {
      SoundManager::instance->roll_dough_sound->Stop();
    }
    return;
  }
  // Held still: the clips stay as they are, running or frozen.
  if (!PlacementChanged()) return;
  SetRolling(true);
  NotePlacement();
  if (SoundManager::instance)
    sound::KeepPlaying(SoundManager::instance->roll_dough_sound.get(), true);
}

void RollerDrag::SetRolling(bool on) {
  if (auto* own = gameObject().GetComponent<engine::Animator>()) own->SetEnabled(on);
  engine::GameObject* dough = _doughRollinggScript ? _doughRollinggScript->dough.get() : nullptr;
  if (!dough) return;
  // Switching off freezes the clip and switching on resumes it, so separate strokes add up until
  // the clip's last frame reports the dough flat.
  if (auto* flattening = dough->GetComponent<engine::Animator>()) flattening->SetEnabled(on);
}

bool RollerDrag::PlacementChanged() const {
  const engine::GameObject& pin = gameObject();
  return pin.position() != notedPosition_ || pin.eulerAngles() != notedRotation_ ||
         pin.lossyScale() != notedScale_;
}

void RollerDrag::NotePlacement() {
  notedPosition_ = gameObject().position();
  notedRotation_ = gameObject().eulerAngles();
  notedScale_ = gameObject().lossyScale();
}
