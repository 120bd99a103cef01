#include "pizza/toppings/cheese_cutter_drag.h"

#include "core/scene_data.h"
#include "core/sound/sound_manager.h"
#include "pizza/toppings/ingredients_addition.h"
#include "pizza/toppings/toppings_names.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"

CheeseCutterDrag::CheeseCutterDrag() : Behaviour(toppings::names::kPizza, Use::kHold) {}

void CheeseCutterDrag::StaysOnTarget() {
  IngredientsAddition* scene = _ingredientsAdditionScript.get();
  scene_data::SetShown(scene ? scene->handIndicator.get() : nullptr, false);
  SetGrating(true);
  Grate();
}

void CheeseCutterDrag::Grate() {
  IngredientsAddition* scene = _ingredientsAdditionScript.get();
  engine::GameObject* cheese = scene ? scene->cheeseObj.get() : nullptr;
  if (!cheese) {
    engine().log().Error("toppings grater: no cheese on the pizza to grow");
    return;
  }
  // Piece 0 leads: every piece, itself included, becomes a step larger than piece 0 is now, so
  // the others stay one step ahead of it; once piece 0 is full size the cheese is done.
  for (size_t i = 0; i < cheese->childCount(); ++i) {
    // Read afresh for each piece, so later pieces see piece 0 already grown. With a step of 0.1,
    // say, piece 0 goes from 0.5 to 0.6 and the rest to 0.7. When piece 0 reaches 1, the rest
    // already have that size from the call before, so stopping midway leaves none behind.
    const float s = cheese->GetChild(0)->localScale.x;
    if (s >= 1) {
      Complete();
      return;
    }
    cheese->GetChild(i)->localScale = {s + kGrowthPerStep, s + kGrowthPerStep, 1};
  }
}

void CheeseCutterDrag::Complete() {
  TakeOver();
  engine().tweens().MoveX(gameObject(), kLeavesX, kLeaveSeconds);
  if (IngredientsAddition* scene = _ingredientsAdditionScript.get()) {
    scene->CheeseAdded();
  } else {
    engine().log().Error("toppings grater: the cheese is done with no scene to tell");
  }
}

void CheeseCutterDrag::OnPointerUp(const engine::PointerEvent& event) {
  TargetDrag::OnPointerUp(event);
  // Whether it hops back or has finished, a grater that is let go stops grating.
  SetGrating(false);
}

void CheeseCutterDrag::SetGrating(bool grating) {
  if (auto* motion = gameObject().GetComponent<engine::Animator>()) motion->SetEnabled(grating);
  if (engine::ParticleEffect* falling = par.get()) {
    if (!grating) {
      falling->Stop();
    } else if (!falling->isEmitting()) {
      falling->Play();
    }
  }
  sound::KeepPlaying(SoundManager::instance ? SoundManager::instance->tissue_sound.get() : nullptr,
                     grating);
}
