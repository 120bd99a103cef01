/*
 * Runs the sauce bowl's turn as one timed routine. A drop on the pizza starts Pour, which goes
 * through tilt, glide, stream, spread and exit on fixed waits, not on tweens finishing, so the
 * waits must stay matched to the tween lengths. Without a scene the bowl still plays its motions,
 * but KetchupAdded is not called.
 */
#include "pizza/toppings/ketchup_drag.h"

#include <string>

#include "core/feedback/pouring.h"
#include "core/scene_data.h"
#include "core/sound/sound_manager.h"
#include "pizza/toppings/ingredients_addition.h"
#include "pizza/toppings/toppings_names.h"
#include "platform/engine.h"

KetchupDrag::KetchupDrag() : Behaviour(toppings::names::kPizza, Use::kDrop) {}

void KetchupDrag::OnPointerDown(const engine::PointerEvent& event) {
  scene_data::SetShown(Indicator.get(), false);
  if (IngredientsAddition* scene = _doughMakingScript.get())
    scene_data::SetShown(scene->handIndicator.get(), false);
  TargetDrag::OnPointerDown(event);
}

void KetchupDrag::BeforeHopBack() {
  engine().tweens().LocalRotate(gameObject(), {0, 0, 0}, kTurnSeconds);
}

void KetchupDrag::ItemAddiditionFunctionality() {
  StartRoutine(Pour());
}

void KetchupDrag::SetPouring(bool pouring) {
  feedback::SetPouring(par.get(), &SoundManager::liq_pour, pouring);
}

engine::Routine KetchupDrag::Pour() {
  IngredientsAddition* scene = _doughMakingScript.get();
  if (!scene) engine().log().Error("toppings sauce: no scene to pour for");
  scene_data::SetShown(scene ? scene->handIndicator.get() : nullptr, false);
  sound::Play(&SoundManager::PlayApplySound);
  engine().tweens().LocalRotate(gameObject(), {0, 0, kPouringTilt}, kTurnSeconds);
  if (engine::GameObject* place = scene ? scene->ketchupBowlPizaPos.get() : nullptr) {
    engine().tweens().Move(gameObject(), place->position(), kGlideSeconds);
  } else {
    engine().log().Error("toppings sauce: no pouring place; pours here");
  }
  // Longer than the 0.35 s glide, so the stream starts only once the bowl has arrived.
  co_await engine::Wait(0.4);
  SetPouring(true);
  co_await engine::Wait(1.5);
  // Fetched again because the scene may have gone during the waits, leaving the earlier pointer
  // stale.
  scene = _doughMakingScript.get();
  if (engine::GameObject* layer = scene ? scene->ketchupObj.get() : nullptr) {
    engine().tweens().Scale(*layer, engine::Vec3{1, 1, 1}, kSpreadSeconds);
  } else {
    engine().log().Error("toppings sauce: no sauce layer on the pizza to spread");
  }
  // Child 0 must stay the sauce picture; the layout adds it before the glow.
  if (gameObject().childCount() > 0)
    engine().tweens().Scale(*gameObject().GetChild(0), engine::Vec3{0, 0, 0}, kSpreadSeconds);
  co_await engine::Wait(0.8);
  SetPouring(false);
  co_await engine::Wait(0.5);
  engine().tweens().LocalRotate(gameObject(), {0, 0, 0}, kTurnSeconds);
  co_await engine::Wait(0.25);
  engine().tweens().MoveX(gameObject(), kLeavesX, kLeaveSeconds);
  // Told as the exit starts, about 3.45 s after the drop, while the bowl is still sliding.
  if (IngredientsAddition* told = _doughMakingScript.get()) told->KetchupAdded();
}
