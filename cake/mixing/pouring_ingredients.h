#pragma once

#include "cake/mixing/pouring_drag.h"

// The three pouring ingredients of the cake: one behaviour, each with its own row and the
// stream (and lid) that are its own on the scene.

namespace mixing {

using Sounds = unicorn::SoundManagerUnicorn;

inline constexpr PourRow kFlour{"flour",
                                &IngredientsMixing::flourBowlPos,
                                &IngredientsMixing::flourIndicator,
                                &IngredientsMixing::flourBowlLayer,
                                &Sounds::pour_2Sound,
                                1,
                                &IngredientsMixing::ItroduceMilk};
inline constexpr PourRow kMilk{"milk",
                               &IngredientsMixing::milkBowlPos,
                               &IngredientsMixing::milkIndicator,
                               &IngredientsMixing::milkBowlLayer,
                               &Sounds::pour_1Sound,
                               1,
                               &IngredientsMixing::IntroduceBakingPowder};
// The shaker opens the egg's step as soon as it is back in place.
inline constexpr PourRow kBakingPowder{"baking powder",
                                       &IngredientsMixing::bakingPowderBowlPos,
                                       &IngredientsMixing::bakingPowderIndicator,
                                       &IngredientsMixing::saltBowlLayer,
                                       &Sounds::pour_3Sound,
                                       0,
                                       &IngredientsMixing::IntroduceEgg};

}  // namespace mixing

class FlourDrag : public engine::Behaviour<FlourDrag, mixing::PouringDrag> {
 public:
  FlourDrag() : Behaviour(mixing::kFlour) {}
  engine::Ref<engine::ParticleEffect> flourpar;
  engine::Ref<engine::GameObject> lid;

  // The pour sequence; then the milk.
  void ADD_FLOUR() { StartRoutine(Pour()); }

 protected:
  void IntoTheBowl() override {
    HopToThePouringPlace();
    ADD_FLOUR();
  }
  engine::ParticleEffect* stream() const override { return flourpar.get(); }
  engine::GameObject* lidObject() const override { return lid.get(); }
};

class MilkDrag : public engine::Behaviour<MilkDrag, mixing::PouringDrag> {
 public:
  MilkDrag() : Behaviour(mixing::kMilk) {}
  engine::Ref<engine::ParticleEffect> milkpar;
  engine::Ref<engine::GameObject> lid;

  // The pour sequence; then the baking powder.
  void ADD_MILK() { StartRoutine(Pour()); }

 protected:
  void IntoTheBowl() override {
    HopToThePouringPlace();
    ADD_MILK();
  }
  engine::ParticleEffect* stream() const override { return milkpar.get(); }
  engine::GameObject* lidObject() const override { return lid.get(); }
};

// Its shake while it pours is the TweenAnimation on its own object.
class BakingPowderDrag : public engine::Behaviour<BakingPowderDrag, mixing::PouringDrag> {
 public:
  BakingPowderDrag() : Behaviour(mixing::kBakingPowder) {}
  engine::Ref<engine::ParticleEffect> bakingPowderpar;

  // The pour sequence, with the shake; then the egg.
  void ADD_BAKINGPOWDER() { StartRoutine(Pour()); }

 protected:
  void IntoTheBowl() override {
    HopToThePouringPlace();
    ADD_BAKINGPOWDER();
  }
  engine::ParticleEffect* stream() const override { return bakingPowderpar.get(); }
};
