#pragma once

#include "core/drag/target_drag.h"
#include "platform/objects/ref.h"
#include "platform/particles/particle_effect.h"

class IngredientsAddition;

// The sauce bowl. One drop on the pizza pours it all: the bowl tips over the pizza, the sauce
// runs out of it and spreads over the pizza, then the bowl rights itself, leaves to the left and
// the scene brings in the grater. Dropped anywhere else it straightens and hops back.
class KetchupDrag : public engine::Behaviour<KetchupDrag, TargetDrag> {
 public:
  static constexpr float kTurnSeconds = 0.15f;
  static constexpr float kPouringTilt = 45;  // degrees
  static constexpr float kGlideSeconds = 0.35f;
  static constexpr float kSpreadSeconds = 1;
  static constexpr float kLeavesX = -20;  // world units, off the left edge
  static constexpr float kLeaveSeconds = 1;

  engine::Ref<IngredientsAddition> _doughMakingScript;
  engine::Ref<engine::ParticleEffect> par;
  engine::Ref<engine::GameObject> Indicator;

  KetchupDrag();
  void OnPointerDown(const engine::PointerEvent& event) override;

 private:
  void DroppedOnTarget() override { ItemAddiditionFunctionality(); }
  void BeforeHopBack() override;
  void ItemAddiditionFunctionality();
  engine::Routine Pour();
  void SetPouring(bool pouring);
};
