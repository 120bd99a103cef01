/*
 * Moves the spoon with the finger and turns that movement into mixing. The pointer handlers place
 * the spoon and set is_down; Update compares its placement with the last one and, when it is held
 * and has changed, runs the animation, shrinks the layers and keeps the sound going. After a
 * release the next Update pauses the animation, but dec_scale keeps its value, so the next pickup
 * carries on from there.
 */
#include "pizza/dough/spoon_drag.h"

#include "core/scene_data.h"
#include "core/sound/sound_groups.h"
#include "core/sound/sound_manager.h"
#include "pizza/dough/dough_making.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/objects/weak_call.h"
#include "platform/ui/image.h"

namespace {

engine::AudioSource* MixingSound() {
  SoundManager* sounds = SoundManager::instance.get();
  return sounds ? sounds->doughMixing.get() : nullptr;
}

}  // namespace

void SpoonDrag::Start() {
  // The spoon is a parameter because a coroutine keeps its parameters but not its lambda's
  // captures, which would die with the temporary lambda.
  StartRoutine([](SpoonDrag& self) -> engine::Routine {
    co_await engine::Wait(kHintDelaySeconds);
    self.IndicatorSpoon();
  }(*this));
}

void SpoonDrag::IndicatorSpoon() {
  engine::GameObject* hand = Indicator.get();
  if (!hand) return;
  engine().tweens().LocalMove(*hand, kHintTarget, kHintSeconds).SetLoops(-1);
}

void SpoonDrag::_rem_event_function() {
  if (ActionMoveEvent->listenerCount() > 0) ActionMoveEvent->Invoke();
}

engine::Vec3 SpoonDrag::WorldPointOf(engine::Vec2 screen) const {
  return engine().ScreenToWorldPoint({screen.x, screen.y, screenPoint.z});
}

void SpoonDrag::SetTouchAreaOn(bool on) {
  if (auto* area = gameObject().GetComponent<engine::TouchArea>()) area->SetEnabled(on);
}

void SpoonDrag::OnPointerDown(const engine::PointerEvent& event) {
  scene_data::SetShown(Indicator.get(), false);
  if (!is_dragable) return;
  // Keeps the gap between spoon and finger, so the spoon does not jump to the touch. With
  // offsetValue zero, a spoon at x 2 touched at 1.5 gives 0.5, and a finger at 3 then puts it at
  // 3.5.
  offset = gameObject().position() - WorldPointOf(event.screenPosition + offsetValue);
  ActionDownEvent->Invoke();
  old_position = gameObject().position();
  old_scale = gameObject().localScale;
  is_down = true;
  sound::Play(&SoundManager::PlayPickupSound);
}

bool SpoonDrag::InsideBounds(engine::Vec3 target) {
  const engine::GameObject* left = min_x.get();
  const engine::GameObject* right = max_x.get();
  const engine::GameObject* bottom = min_y.get();
  const engine::GameObject* top = max_y.get();
  if (!left || !right || !bottom || !top) {
    // Without its box the spoon could be carried off the bowl; it stays where it is instead.
    if (!boundsReported_) engine().log().Error("spoon: a bound of its box is missing");
    boundsReported_ = true;
    return false;
  }
  return dough::StrictlyInside(target, left->position().x, right->position().x,
                               bottom->position().y, top->position().y);
}

void SpoonDrag::OnPointerDrag(const engine::PointerEvent& event) {
  if (!is_dragable) return;
  const engine::Vec3 target = WorldPointOf(event.screenPosition) + offset;
  // A target outside the box is dropped, not clamped, so the spoon waits at its last good place;
  // ActionMoveEvent is raised either way.
  if (InsideBounds(target)) gameObject().SetPosition(target);
  ActionMoveEvent->Invoke();
}

void SpoonDrag::OnPointerUp(const engine::PointerEvent& /*event*/) {
  if (!is_dragable) return;
  ActionUpEvent->Invoke();
  if (is_allowed_to_return) {
    // Blocks a pickup during the hop, which would record a point in mid-air as old_position.
    SetTouchAreaOn(false);
    engine()
        .tweens()
        .Jump(gameObject(), old_position, kReturnJumpHeight, 1, kReturnSeconds)
        .OnComplete(engine::WeakCall(*this, &SpoonDrag::ReturnLanded));
  }
  is_down = false;
  sound::Stop(MixingSound());
}

void SpoonDrag::ReturnLanded() {
  SetTouchAreaOn(true);
}

void SpoonDrag::NoteChanges() {
  const engine::GameObject& self = gameObject();
  const Placement now{self.position(), self.localEulerAngles, self.localScale};
  // The first call has nothing to compare with and only records. Movement while not held, such as
  // the hop back, also sets the flag, so the next held frame stirs even if the spoon is still.
  if (seen_ && !(now == last_)) changed_ = true;
  last_ = now;
  seen_ = true;
}

void SpoonDrag::Update() {
  NoteChanges();
  DoughMaking* scene = _doughMakingScript.get();
  engine::GameObject* mixing = scene ? scene->mixingLayer.get() : nullptr;
  auto* animator = mixing ? mixing->GetComponent<engine::Animator>() : nullptr;
  if (!is_down) {
    if (animator) animator->SetEnabled(false);
    if (engine::AudioSource* sound = MixingSound()) sound->Stop();
    return;
  }
  if (!changed_) return;
  if (animator) animator->SetEnabled(true);
  if (auto* picture = mixing ? mixing->GetComponent<engine::Image>() : nullptr) {
    picture->SetEnabled(true);
  }
  changed_ = false;
  Stir();
}

void SpoonDrag::Stir() {
  if (DoughMaking* scene = _doughMakingScript.get()) {
    for (DoughMaking::Object* layer : {&scene->waterLayer, &scene->oliveOilLayer, &scene->saltLayer,
                                       &scene->cornLayer, &scene->yeastLayer}) {
      // Written before the step below, so the first stir sets 1, the second 0.97 and the 34th
      // about 0.01.
      if (engine::GameObject* object = layer->get()) object->localScale = {dec_scale, dec_scale, 1};
    }
  }
  // 32-bit steps, as the layers have always shrunk: about 0.01 after 33, then -0.02 for good.
  if (dec_scale > 0) dec_scale -= kShrinkPerFrame;
  sound::KeepPlaying(MixingSound(), true);
}
