#include "cake/mixing/bowl_drag.h"

#include <string>

#include "cake/mixing/mixing_names.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"

namespace mixing {

void BowlDrag::OnPointerDown(const engine::PointerEvent& event) {
  const bool inHand = is_dragable;
  unicorn::DragUnicorn::OnPointerDown(event);
  // Nothing else tells the child it is in hand until it moves: the pick-up sound does.
  if (inHand && unicorn::SoundManagerUnicorn::instance)
    unicorn::SoundManagerUnicorn::instance->PlayPickupSound();
}

void BowlDrag::OnTriggerEnter(engine::GameObject& other) {
  if (!is_dragable || other.name() != names::kBowl) return;
  is_dragable = false;
  SetTouchAreaOn(false);
  IntoTheBowl();
}

IngredientsMixing* BowlDrag::Scene(const char* doing) {
  IngredientsMixing* scene = _ingredientsMixingScript.get();
  if (!scene) {
    engine().log().Error(gameObject().name() + ": no mixing scene to " + doing);
  }
  return scene;
}

}  // namespace mixing
