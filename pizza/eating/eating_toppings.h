#pragma once

#include <array>
#include <vector>

#include "platform/objects/ref.h"

namespace engine {
class GameObject;
}
class EatingScene;

namespace eating {

// A topping that the scene also keeps in a list field of its own, one group of pieces per shape.
// The scene fills it from the same objects as its list by topping index, which is what it shows
// from; a topping with no entry here needs none.
struct ToppingFields {
  int topping;  // its row
  std::vector<engine::Ref<engine::GameObject>> EatingScene::*list;
};

// In the order in which the scene lays them.
const std::array<ToppingFields, 20>& ToppingLists();

}  // namespace eating
