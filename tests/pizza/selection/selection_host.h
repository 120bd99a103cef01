#pragma once

#include "pizza/selection/pizza_selection_layout.h"
#include "tests/kit/game_host.h"

namespace pizza_selection_test {

// The real "2PizzaSelection", loaded and started, beside empty scenes under the names it leaves
// for.
inline engine::BuildList SelectionScenes() {
  return kit::SceneBeside("2PizzaSelection", BuildPizzaSelectionScene,
                          {"ModeSelection", "3GroceryShop"});
}

struct SelectionHost : kit::GameHost {
  SelectionHost() : kit::GameHost(SelectionScenes()) { Load(0); }
};

}  // namespace pizza_selection_test
