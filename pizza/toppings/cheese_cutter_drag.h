#pragma once

#include "core/drag/target_drag.h"
#include "platform/objects/ref.h"
#include "platform/particles/particle_effect.h"

class IngredientsAddition;

// The cheese grater. Held over the pizza it grates: every physics step grows the cheese a little,
// with the grating motion, falling cheese and the grating sound, until the first piece is full
// size; then it leaves to the right and the scene brings in the toppings. Lifted off the pizza it
// stops at once and the cheese keeps the size it has reached.
class CheeseCutterDrag : public engine::Behaviour<CheeseCutterDrag, TargetDrag> {
 public:
  static constexpr float kGrowthPerStep = 0.005f;
  static constexpr float kLeavesX = 15;  // world units, off the right edge
  static constexpr float kLeaveSeconds = 1;

  engine::Ref<IngredientsAddition> _ingredientsAdditionScript;
  engine::Ref<engine::ParticleEffect> par;

  CheeseCutterDrag();
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  void StaysOnTarget() override;
  void LeftATrigger() override { SetGrating(false); }
  void Grate();
  void Complete();
  void SetGrating(bool grating);
};
