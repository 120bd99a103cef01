#pragma once

#include "platform/input/pointer_handler.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

class EatingScene;

// A bite spot on the pizza: once the pizza is cut, a press takes the bite under it, once.
class TapToEat : public engine::Behaviour<TapToEat>, public engine::PointerHandler {
 public:
  engine::Ref<EatingScene> _eatingScript;

  void OnPointerDown(const engine::PointerEvent& event) override;
};

// The pizza under its bite spots: a press that no spot takes (a place already bitten, the
// crust) still answers once the pizza is cut, with a click and a wobble of the nearest bite, so
// that a child tapping the gaps sees that the screen heard them.
class TapOnBitten : public engine::Behaviour<TapOnBitten>, public engine::PointerHandler {
 public:
  engine::Ref<EatingScene> _eatingScript;

  void OnPointerDown(const engine::PointerEvent& event) override;
};

namespace eating {

// Cuts the spot's bite out of the pizza (its mask on) and stops it taking touches. False when
// it had been bitten already.
bool BiteOff(engine::GameObject& spot);
// Whether the spot's bite has been taken.
bool Bitten(const engine::GameObject& spot);

}  // namespace eating
