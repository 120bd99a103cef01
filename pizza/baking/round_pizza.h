#pragma once

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace engine {
class GameObject;
}

// The topping groups of the pizzas that are not the classic one, held on the pizza so that a
// scene can reach them all from one place. It has no behaviour.
class RoundPizza : public engine::Behaviour<RoundPizza> {
 public:
  engine::Ref<engine::GameObject> HawaiianPeperoniObj;
  engine::Ref<engine::GameObject> HawaiianTomatoObj;
  engine::Ref<engine::GameObject> HawaiianMiniOlivesObj;
  engine::Ref<engine::GameObject> HawaiianOlivesObj;
  engine::Ref<engine::GameObject> SupremeCapsicumObj;
  engine::Ref<engine::GameObject> SupremeLeavesObj;
  engine::Ref<engine::GameObject> SupremeMiniOlivesObj;
  engine::Ref<engine::GameObject> SupremeOlivesObj;
  engine::Ref<engine::GameObject> SupremePeperoniObj;
  engine::Ref<engine::GameObject> TexanCapsicumGreenObj;
  engine::Ref<engine::GameObject> TexanCapsicumRedObj;
  engine::Ref<engine::GameObject> TexanCapsicumOrangeObj;
  engine::Ref<engine::GameObject> TexanLeavesObj;
  engine::Ref<engine::GameObject> TexanMiniOlivesObj;
  engine::Ref<engine::GameObject> TexanOlivesObj;
  engine::Ref<engine::GameObject> TexanPeperoniObj;
};
