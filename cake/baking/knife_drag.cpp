/*
 * Turns contact between the knife and the cake into cream. Each contact step raises the cream
 * layer's alpha, which is also the record of progress, and copies it to the bar. At 0.95 dragging
 * ends and CreamApplied moves the scene on. Clearing is_dragable shuts the pointer and trigger
 * handlers alike.
 */
#include "cake/baking/knife_drag.h"

#include "cake/baking/cake_baking.h"
#include "cake/baking/cake_baking_names.h"
#include "core/scene_data.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"
#include "platform/ui/image.h"

void KnifeDrag::ShowCream(bool withCream) {
  engine::GameObject& self = gameObject();
  if (self.childCount() < 2) {
    engine().log().Error("knife: it needs a plain and a creamed picture");
    return;
  }
  scene_data::SetShown(self.GetChild(0), !withCream);
  scene_data::SetShown(self.GetChild(1), withCream);
}

void KnifeDrag::OnPointerDown(const engine::PointerEvent& event) {
  if (!is_dragable) return;
  if (unicorn::SoundManagerUnicorn::instance) {
    unicorn::SoundManagerUnicorn::instance->PlayPickupSound();
  }
  DragUnicorn::OnPointerDown(event);
  ShowCream(true);
}

void KnifeDrag::OnPointerUp(const engine::PointerEvent& event) {
  // The finger may still lift after the last step has ended dragging; returning here keeps that
  // release from the base class once the knife is back in place.
  if (!is_dragable) return;
  DragUnicorn::OnPointerUp(event);
  ShowCream(false);
}

void KnifeDrag::OnTriggerStay(engine::GameObject& other) {
  if (!is_dragable || other.name() != cake_baking::names::kCake) return;
  Spread();
}

void KnifeDrag::Spread() {
  CakeBaking* scene = _script.get();
  auto* layer =
      scene && scene->creamLayer ? scene->creamLayer->GetComponent<engine::Image>() : nullptr;
  if (!layer) {
    engine().log().Error("knife: no cream layer on the cake to spread");
    return;
  }
  scene_data::SetShown(scene->creamInd.get(), false);
  // Single-precision sums, one step at a time: 0.95 is reached on the 191st step from clear.
  const float alpha = layer->color.a + kCreamPerStep;
  layer->color = {1, 1, 1, alpha};
  // At once rather than in a tween, which lands a frame later: the bar never lags the cream.
  if (engine::Image* fill = scene->CreamFill()) fill->fillAmount = alpha;
  if (alpha < kCreamComplete) return;
  is_dragable = false;
  SetTouchAreaOn(false);
  // OnPointerUp no longer acts by now, so the return to old_position is made here.
  gameObject().SetPosition(old_position);
  ShowCream(false);
  scene->CreamApplied();
}
