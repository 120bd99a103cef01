#include "pizza/eating/eating_toppings.h"

#include "pizza/eating/eating_scene.h"

namespace eating {

const std::array<ToppingGroup, 20>& ToppingGroups() {
  using S = EatingScene;
  using G = GameManager;
  // Olives, capsicum, pepperoni and mushrooms change colour in the oven; tomato and leaves not.
  static const std::array<ToppingGroup, 20> groups{{
      {&S::oliveOfAllPizza, &G::isOliveAdded, "topping_olive_baked", 0},
      {&S::capsicumOfAllPizza, &G::isCapsicumAdded, "topping_capsicum_baked", 1},
      {&S::peproniOfAllPizza, &G::isPeproniAdded, "topping_pepperoni_baked", 2},
      {&S::mushroomOfAllPizza, &G::isMushroomAdded, "topping_mushroom_baked", 3},
      {&S::HawaiianPeperoniOfAllPizza, &G::isHawaiianPeperroniAdded,
       "topping_hawaiian_pepperoni_baked", 0},
      {&S::HawaiianTomatoOfAllPizza, &G::isHawaiianTomatoAdded, "topping_hawaiian_tomato", 1},
      {&S::HawaiianMiniOlivesOfAllPizza, &G::isHawaiianMiniOliveAdded,
       "topping_hawaiian_mini_olive_baked", 3},
      {&S::HawaiianOlivesOfAllPizza, &G::isHawaiianOliveAdded, "topping_hawaiian_olive_baked", 2},
      {&S::SupremeCapsicumOfAllPizza, &G::isSupremeCapsicumAdded, "topping_supreme_capsicum_baked",
       4},
      {&S::SupremeLeavesOfAllPizza, &G::isSupremeLeavesAdded, "topping_supreme_leaves", 1},
      {&S::SupremeMiniOlivesOfAllPizza, &G::isSupremeMiniOliveAdded,
       "topping_supreme_mini_olive_baked", 3},
      {&S::SupremeOlivesOfAllPizza, &G::isSupremeOliveAdded, "topping_supreme_olive_baked", 2},
      {&S::SupremePeperoniOfAllPizza, &G::isSupremePeperoniAdded, "topping_supreme_pepperoni_baked",
       0},
      {&S::TexanCapsicumGreenOfAllPizza, &G::isTexanCapsicumGreenAdded,
       "topping_texan_capsicum_green_baked", 4},
      {&S::TexanCapsicumRedOfAllPizza, &G::isTexanCapsicumRedAdded,
       "topping_texan_capsicum_red_baked", 5},
      {&S::TexanCapsicumOrangeOfAllPizza, &G::isTexanCapsicumOrangeAdded,
       "topping_texan_capsicum_orange_baked", 6},
      {&S::TexanLeavesOfAllPizza, &G::isTexanLeavesAdded, "topping_texan_leaves", 3},
      {&S::TexanMiniOlivesOfAllPizza, &G::isTexanMiniOliveAdded, "topping_texan_mini_olive_baked",
       1},
      {&S::TexanOlivesOfAllPizza, &G::isTexanOliveAdded, "topping_texan_olive_baked", 0},
      {&S::TexanPeperoniOfAllPizza, &G::isTexanPeperoniAdded, "topping_texan_pepperoni_baked", 2},
  }};
  return groups;
}

}  // namespace eating
