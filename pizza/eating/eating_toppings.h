#pragma once

#include <array>
#include <vector>

#include "core/game_manager.h"
#include "platform/objects/ref.h"

namespace engine {
class GameObject;
}
class EatingScene;

namespace eating {

// One topping group: the scene's list of it per shape, the game-state flag that shows it, the
// picture of one of its pieces on the baked pizza, and its place in its family of pizzas, which
// picks its spots on the pizza as in the scenes before.
struct ToppingGroup {
  std::vector<engine::Ref<engine::GameObject>> EatingScene::*list;
  bool GameManager::*flag;
  const char* picture;
  int spots;
};

// Every group, in the order in which the scene shows them.
const std::array<ToppingGroup, 20>& ToppingGroups();

}  // namespace eating
