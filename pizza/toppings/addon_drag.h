#pragma once

#include "core/drag/target_drag.h"
#include "platform/objects/ref.h"

class IngredientsAddition;

// A handful of one topping in its bowl. Let go over the pizza it puts its topping's pieces on
// the pizza, records the topping in the game state and tells the scene; let go elsewhere it
// hops back to where it was picked up. Its topping index says which topping it is; the flag of
// that topping, where it has one, is set as well.
class AddonDrag : public engine::Behaviour<AddonDrag, TargetDrag> {
 public:
  AddonDrag();

  engine::Ref<IngredientsAddition> _ingredientsAddition;
  int topping = -1;  // the row it was laid from
  bool isOnion = false;
  bool is_olive = false;
  bool is_capsicum = false;
  bool is_peproni = false;
  bool is_mushroom = false;
  bool is_HawaiianPeperoni = false;
  bool is_HawaiianTomatto = false;
  bool is_HawaiianOlive = false;
  bool is_HawaiianMiniOlive = false;
  bool is_PeperoniSupreme = false;
  bool is_LeavesSupreme = false;
  bool is_OlivesSupreme = false;
  bool is_MiniOlivesSupreme = false;
  bool is_CapsicumSupreme = false;
  bool is_OlivesTexan = false;
  bool is_MiniOlivesTexan = false;
  bool is_LeavesTexan = false;
  bool is_PeperoniTexan = false;
  bool is_RedCapsicumTexan = false;
  bool is_GreenCapsicumTexan = false;
  bool is_OrangeCapsicumTexan = false;

 protected:
  void DroppedOnTarget() override;

 private:
  void PutOnPizza();
};
