#pragma once

#include "cake/mixing/bowl_drag.h"
#include "cake/mixing/ingredients_mixing.h"
#include "core/sound/sound_manager.h"
#include "platform/particles/particle_effect.h"

namespace mixing {

// What sets one pouring ingredient apart from the others.
struct PourRow {
  const char* name;
  IngredientsMixing::Object IngredientsMixing::*pouringPlace;  // position and tilt of the pour
  IngredientsMixing::Object IngredientsMixing::*hint;          // hidden as the pour starts
  IngredientsMixing::Object IngredientsMixing::*layer;         // grows in the bowl as it pours
  unicorn::SoundManagerUnicorn::Source unicorn::SoundManagerUnicorn::*sound;
  double restSeconds;  // after it is back in place, before the next step opens
  void (IngredientsMixing::*next)();
};

// A container that pours into the bowl. At the bowl it hops to its pouring place, tilting as
// it goes, and starts its pour sequence under the member's own name: it pours (its stream, its
// sound and its layer growing in the bowl; the shaker also shakes), rights itself, is put back
// where it was picked up and opens the next step. A lid, if it has one, comes off while it is
// carried and goes back on when it is let go elsewhere.
class PouringDrag : public BowlDrag {
 public:
  static constexpr float kHopHeight = 1;  // world units
  static constexpr float kHopSeconds = 1;
  static constexpr double kBeforePourSeconds = 1.5;
  static constexpr float kPourSeconds = 2;
  static constexpr float kRightingSeconds = 0.5f;

  const PourRow& row() const { return *row_; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 protected:
  explicit PouringDrag(const PourRow& row) : row_(&row) {}
  // At the bowl contact: the hop to the pouring place, with the member's pour sequence started
  // at the same moment.
  void HopToThePouringPlace();
  // The steps the three pour sequences share, from the hint hiding to the next step.
  engine::Routine Pour();
  // The member's own stream and lid (either may be missing).
  virtual engine::ParticleEffect* stream() const = 0;
  virtual engine::GameObject* lidObject() const { return nullptr; }

 private:
  void SetPouring(bool pouring);
  void OpenNextStep();

  const PourRow* row_;
};

}  // namespace mixing
