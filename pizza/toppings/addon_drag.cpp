#include "pizza/toppings/addon_drag.h"

#include "core/scene_data.h"
#include "core/sound/sound_manager.h"
#include "pizza/pieces/topping_rows.h"
#include "pizza/toppings/ingredients_addition.h"
#include "pizza/toppings/toppings_names.h"
#include "platform/engine.h"
#include "platform/ui/image.h"

void AddonDrag::OnTriggerStay(engine::GameObject& other) {
  if (other.name() == toppings::names::kPizza) is_stay = true;
}

void AddonDrag::OnTriggerExit(engine::GameObject& /*other*/) {
  is_stay = false;
}

void AddonDrag::OnPointerDown(const engine::PointerEvent& event) {
  Drag::OnPointerDown(event);
  // Picking it up is answered at once, not only when it lands.
  if (is_dragable && SoundManager::instance) SoundManager::instance->PlayPickupSound();
}

void AddonDrag::OnPointerUp(const engine::PointerEvent& event) {
  if (is_stay && is_dragable) {
    is_dragable = false;
    SetTouchAreaOn(false);
    PutOnPizza();
    gameObject().SetPosition(old_position);
    if (SoundManager::instance) SoundManager::instance->PlayApplySound();
    if (IngredientsAddition* scene = _ingredientsAddition.get()) {
      scene->ItemAdded();
    } else {
      engine().log().Error("toppings: a handful landed with no scene to tell");
    }
  }
  // No longer draggable once it has landed, so this only ever sends a stray handful back.
  Drag::OnPointerUp(event);
}

void AddonDrag::PutOnPizza() {
  if (topping < 0 || topping >= topping_rows::kToppingCount) {
    engine().log().Error("toppings: a handful with no topping landed on the pizza");
    return;
  }
  const auto at = static_cast<size_t>(topping);
  const topping_rows::ToppingRow& row = topping_rows::kToppings[at];
  IngredientsAddition* scene = _ingredientsAddition.get();
  engine::GameObject* pieces =
      scene && at < scene->toppingsOnPizza.size() ? scene->toppingsOnPizza[at].get() : nullptr;
  if (!pieces) engine().log().Error(std::string("toppings: no ") + row.name + " on the pizza");
  scene_data::SetShown(pieces, true);
  topping_rows::NoteAdded(GameManager::Instance(), topping);
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetEnabled(false);
}
