/*
 * Turns a handful dropped on the pizza into the pieces lying there. The pieces are shown and the
 * topping recorded first, then the handful returns to its bowl, and last the scene is told, which
 * moves on to the next bowl.
 */
#include "pizza/toppings/addon_drag.h"

#include "core/scene_data.h"
#include "core/sound/sound_manager.h"
#include "pizza/pieces/topping_rows.h"
#include "pizza/toppings/ingredients_addition.h"
#include "pizza/toppings/toppings_names.h"
#include "platform/engine.h"
#include "platform/ui/image.h"

AddonDrag::AddonDrag() : Behaviour(toppings::names::kPizza, Use::kDrop) {}

// The handful goes back into its bowl at once, hidden: its pieces are on the pizza now.
void AddonDrag::DroppedOnTarget() {
  PutOnPizza();
  gameObject().SetPosition(old_position);
  sound::Play(&SoundManager::PlayApplySound);
  if (IngredientsAddition* scene = _ingredientsAddition.get()) {
    scene->ItemAdded();
  } else {
    engine().log().Error("toppings: a handful landed with no scene to tell");
  }
}

void AddonDrag::PutOnPizza() {
  // Checked before the cast, since the default of -1 would become a huge index.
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
  // Pieces missing from the scene are only logged; the topping is still recorded below, so the
  // game state matches what the player did.
  scene_data::SetShown(pieces, true);
  topping_rows::NoteAdded(GameManager::Instance(), topping);
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetEnabled(false);
}
