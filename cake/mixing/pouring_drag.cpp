/*
 * Runs the pouring containers: the lid comes off while one is held, and after the drop it hops to
 * its tilted pouring place, pours, rights itself, returns and opens the next step. The row behind
 * row_ says which hint, layer, sound and next step belong to the container, so the ingredients
 * share this code.
 */
#include "cake/mixing/pouring_drag.h"

#include <string>

#include "cake/mixing/tween_animation.h"
#include "core/feedback/pouring.h"
#include "core/scene_data.h"
#include "platform/engine.h"

namespace mixing {

void PouringDrag::OnPointerDown(const engine::PointerEvent& event) {
  if (!is_dragable) return;
  BowlDrag::OnPointerDown(event);
  scene_data::SetShown(lidObject(), false);
}

void PouringDrag::OnPointerUp(const engine::PointerEvent& event) {
  if (!is_dragable) return;
  BowlDrag::OnPointerUp(event);
  scene_data::SetShown(lidObject(), true);
}

void PouringDrag::HopToThePouringPlace() {
  IngredientsMixing* scene = Scene("pour into");
  if (engine::GameObject* place = scene ? (scene->*(row_->pouringPlace)).get() : nullptr) {
    // Move and turn take the same time, so the container arrives already tilted.
    engine().tweens().Jump(gameObject(), place->position(), kHopHeight, 1, kHopSeconds);
    engine().tweens().Rotate(gameObject(), place->eulerAngles(), kHopSeconds);
  } else {
    engine().log().Error(std::string("cake ") + row_->name + ": no pouring place; pours here");
  }
}

void PouringDrag::SetPouring(bool pouring) {
  feedback::SetPouring(stream(), row_->sound, pouring);
  if (auto* shake = gameObject().GetComponent<TweenAnimation>()) {
    if (pouring) {
      shake->Play();
    } else {
      shake->Kill();
    }
  }
}

engine::Routine PouringDrag::Pour() {
  if (IngredientsMixing* scene = _ingredientsMixingScript.get())
    scene_data::SetShown((scene->*(row_->hint)).get(), false);
  co_await engine::Wait(kBeforePourSeconds);
  SetPouring(true);
  // Looked up again after the wait, since the scene may have changed meanwhile.
  IngredientsMixing* scene = _ingredientsMixingScript.get();
  if (engine::GameObject* layer = scene ? (scene->*(row_->layer)).get() : nullptr) {
    engine().tweens().Scale(*layer, engine::Vec3{1, 1, 1}, kPourSeconds);
  } else {
    engine().log().Error(std::string("cake ") + row_->name + ": no layer in the bowl to grow");
  }
  co_await engine::Wait(kPourSeconds);
  SetPouring(false);
  // Righted where it poured; only then is it put back at old_position, in one step.
  engine().tweens().LocalRotate(gameObject(), {0, 0, 0}, kRightingSeconds);
  co_await engine::Wait(kRightingSeconds);
  gameObject().SetPosition(old_position);
  // Without a rest time the next step opens right away, with no further wait.
  if (row_->restSeconds <= 0) {
    OpenNextStep();
    co_return;
  }
  co_await engine::Wait(row_->restSeconds);
  OpenNextStep();
}

void PouringDrag::OpenNextStep() {
  if (IngredientsMixing* told = Scene("open the next step for")) (told->*(row_->next))();
}

}  // namespace mixing
