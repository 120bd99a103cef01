/*
 * Finishes the drags of the egg, the butter and the fruit once they are released into the bowl.
 * Each IntoTheBowl hops the object to a marker held by the controller, and the landing callback
 * carries the step on: the egg asks for a tap, the butter slides in and sends the used things off,
 * the fruit starts the beater. Missing markers are logged and skipped over, so the chain still
 * reaches its end.
 */
#include "cake/mixing/placed_drags.h"

#include <functional>
#include <utility>

#include "cake/mixing/ingredients_mixing.h"
#include "core/scene_data.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"
#include "platform/objects/weak_call.h"

namespace {

// Hops the object to the marker (nothing, with an error line, when the marker is missing) and
// runs `landed` when it is there.
void HopTo(engine::GameObject& object, engine::GameObject* marker, float height, float seconds,
           std::function<void()> landed) {
  // Runs `landed` at once, so a missing marker costs the hop but does not leave the scene stuck on
  // this step.
  if (!marker) {
    object.engine().log().Error(object.name() + ": nowhere to hop to in the bowl");
    landed();
    return;
  }
  object.engine()
      .tweens()
      .Jump(object, marker->position(), height, 1, seconds)
      .OnComplete(std::move(landed));
}

}  // namespace

void EggDrag::IntoTheBowl() {
  IngredientsMixing* scene = Scene("rest the egg on");
  // The egg's own hint would still be nudging it while the tap's hand shows: one hand at a time.
  if (scene) scene_data::SetShown(scene->eggIndicator.get(), false);
  HopTo(gameObject(), scene ? scene->eggBowlPos.get() : nullptr, kHopHeight, kHopSeconds,
        engine::WeakCall(*this, &EggDrag::OnTheRim));
}

void EggDrag::OnTheRim() {
  IngredientsMixing* scene = Scene("ask for the tap on");
  if (!scene) return;
  scene_data::SetShown(scene->tapButtonForEgg.get(), true);
  scene_data::SetShown(scene->eggTapInd.get(), true);
}

void ButterDrag::IntoTheBowl() {
  AddButter();
}

void ButterDrag::AddButter() {
  IngredientsMixing* scene = Scene("put the butter into");
  if (scene) scene_data::SetShown(scene->butterIndicator.get(), false);
  HopTo(gameObject(), scene ? scene->butterBowlPos1.get() : nullptr, kHopHeight, kHopSeconds,
        engine::WeakCall(*this, &ButterDrag::OverTheBowl));
}

void ButterDrag::OverTheBowl() {
  IngredientsMixing* scene = Scene("slide the butter into");
  engine::GameObject* down = scene ? scene->butterBowlPos2.get() : nullptr;
  // The error is logged only when there is a scene. Either way the butter counts as being in.
  if (!down) {
    if (scene) engine().log().Error("butter: no place in the bowl to slide down to");
    InTheBowl();
    return;
  }
  engine()
      .tweens()
      .Move(gameObject(), down->position(), kSlideSeconds)
      .OnComplete(engine::WeakCall(*this, &ButterDrag::InTheBowl));
}

void ButterDrag::InTheBowl() {
  IngredientsMixing* scene = Scene("tell the butter is in");
  engine::GameObject* layer = scene ? scene->flourBowlLayer.get() : nullptr;
  if (engine::GameObject* content = layer ? layer->parent() : nullptr) {
    // With the seven children the layout builds, the butter makes eight, and 8 - (3 + 1) = 4 puts
    // it above the egg and below the batter, fruit and rim at 5, 6 and 7.
    gameObject().SetParent(content);
    // Counted with the butter among them: the last three stay drawn over it.
    gameObject().SetSiblingIndex(static_cast<int>(content->childCount()) - (kDrawnOver + 1));
  } else if (scene) {
    engine().log().Error("butter: no bowl content to settle in");
  }
  // Comes after the change of parent, so the butter is no longer part of its holder when the used
  // things move out.
  if (scene) scene->MoveOutItemsAndStartFruits();
  if (unicorn::SoundManagerUnicorn::instance)
    unicorn::SoundManagerUnicorn::instance->PlayApplySound();
}

void FruitDrag::IntoTheBowl() {
  IngredientsMixing* scene = Scene("drop the fruit into");
  HopTo(gameObject(), scene ? scene->fruitLayer.get() : nullptr, kHopHeight, kHopSeconds,
        engine::WeakCall(*this, &FruitDrag::InTheBowl));
}

void FruitDrag::InTheBowl() {
  if (IngredientsMixing* scene = Scene("start the beater for")) {
    // The layer appears before the dragged fruit is hidden below, so the bowl is not left without
    // fruit in between.
    scene_data::SetShown(scene->fruitLayer.get(), true);
    scene->CallBeeterMachine();
  }
  gameObject().SetActive(false);
}
