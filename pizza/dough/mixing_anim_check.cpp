/*
 * Ends the mixing when the animation's last-frame event fires: the object's own animator is
 * switched off first, then the scene gets MixingCompleted.
 */
#include "pizza/dough/mixing_anim_check.h"

#include "pizza/dough/dough_making.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"

void MixingAnimCheck::ON_ANIMATION_COMPLETE() {
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
  if (DoughMaking* scene = _doughScript.get()) {
    scene->MixingCompleted();
  } else {
    engine().log().Error("mixing animation: no dough making scene to tell it has ended");
  }
}
