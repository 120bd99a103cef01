/*
 * Carries one container from pickup to the end of its pour, with the row given at construction
 * supplying the angle, sound, layer and pouring place. TargetDrag does the dragging and calls back
 * here: a release over the bowl starts the Pour routine, any other release only rights the
 * container before the hop. Pour runs on timed waits and ends by reporting to the DoughMaking
 * scene.
 */
#include "pizza/dough/ingredient_drag.h"

#include "core/feedback/pouring.h"
#include "core/scene_data.h"
#include "core/sound/sound_groups.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/ui/image.h"

namespace dough {

void IngredientDrag::Start() {
  StartRoutine(HintLater());
}

engine::Routine IngredientDrag::HintLater() {
  co_await engine::Wait(kHintDelaySeconds);
  Indicate();
}

void IngredientDrag::Indicate() {
  engine::GameObject* hand = Indicator.get();
  if (!hand) return;
  engine().tweens().LocalMove(*hand, kHintTarget, kHintSeconds).SetLoops(-1);
}

void IngredientDrag::Tilt(float degrees, const std::string& picture) {
  engine().tweens().LocalRotate(gameObject(), {0, 0, degrees}, kTiltSeconds);
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->picture = picture;
}

void IngredientDrag::OnPointerDown(const engine::PointerEvent& event) {
  scene_data::SetShown(Indicator.get(), false);
  Tilt(row_->tilt, tilted_jug_sp);
  TargetDrag::OnPointerDown(event);
}

void IngredientDrag::ItemAddiditionFunctionality() {
  StartRoutine(Pour());
}

void IngredientDrag::SetPouring(bool pouring) {
  feedback::SetPouring(par.get(), row_->pourSound, pouring);
  if (row_->shakes) {
    if (auto* shake = gameObject().GetComponent<engine::Animator>()) shake->SetEnabled(pouring);
  }
}

// The waits add up to kPourSeconds, 0.4 + 1.5 + 0.8 + 0.35 + 0.25 = 3.3, so a change to one must
// be matched there. Without a scene or a place the pour still runs its course where the container
// is.
engine::Routine IngredientDrag::Pour() {
  DoughMaking* scene = _doughMakingScript.get();
  if (!scene) engine().log().Error(std::string("dough ") + row_->name + ": no scene to pour for");
  sound::Play(&SoundManager::PlayApplySound);
  if (engine::GameObject* place = scene ? (scene->*(row_->pouringPlace)).get() : nullptr) {
    engine().tweens().Move(gameObject(), place->position(), kGlideSeconds);
  } else {
    engine().log().Error(std::string("dough ") + row_->name + ": no pouring place; pours here");
  }
  // Just outlasts the 0.35 s glide, so the stream starts at the pouring place.
  co_await engine::Wait(0.4);
  SetPouring(true);
  co_await engine::Wait(1.5);
  scene = _doughMakingScript.get();
  if (engine::GameObject* layer = scene ? (scene->*(row_->layer)).get() : nullptr) {
    engine().tweens().Scale(*layer, engine::Vec3{1, 1, 1}, kLayerGrowSeconds);
  } else {
    engine().log().Error(std::string("dough ") + row_->name + ": no layer in the bowl to grow");
  }
  co_await engine::Wait(0.8);
  SetPouring(false);
  co_await engine::Wait(0.35);
  Tilt(0, normal_jug_sp);
  co_await engine::Wait(0.25);
  engine().tweens().MoveX(gameObject(), kLeavesX, kLeaveSeconds);
  // Told as the slide off begins, not when it ends.
  if (DoughMaking* told = _doughMakingScript.get()) told->MarkCompletionOfTask();
}

}  // namespace dough
