#pragma once

#include "cake/mixing/bowl_drag.h"

// The cake ingredients that are put into the bowl rather than poured.

// Hops onto the bowl's rim and waits there, indefinitely, for the tap that breaks it.
class EggDrag : public engine::Behaviour<EggDrag, mixing::BowlDrag> {
 public:
  static constexpr float kHopHeight = 1;  // world units
  static constexpr float kHopSeconds = 1;

 protected:
  void IntoTheBowl() override;

 private:
  void OnTheRim();
};

// Hops over the bowl, slides down into it and settles under the bowl content's last three
// children (the batter, the fruit and the rim are drawn over it).
class ButterDrag : public engine::Behaviour<ButterDrag, mixing::BowlDrag> {
 public:
  static constexpr float kHopHeight = 1;  // world units
  static constexpr float kHopSeconds = 1;
  static constexpr float kSlideSeconds = 1;
  // Children of the bowl content drawn over the butter.
  static constexpr int kDrawnOver = 3;

 protected:
  void IntoTheBowl() override;

 private:
  void AddButter();
  void OverTheBowl();
  void InTheBowl();
};

// Hops onto the fruit's place in the bowl, becomes the fruit layer there and starts the beater.
class FruitDrag : public engine::Behaviour<FruitDrag, mixing::BowlDrag> {
 public:
  static constexpr float kHopHeight = 1;  // world units
  static constexpr float kHopSeconds = 1;

 protected:
  void IntoTheBowl() override;

 private:
  void InTheBowl();
};
