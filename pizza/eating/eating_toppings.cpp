/*
 * Ties each topping's row index to the EatingScene list field that keeps its pieces, as a table of
 * pointers to members. A caller reaches a list with scene.*entry.list, so one loop can serve
 * twenty separately named fields.
 */
#include "pizza/eating/eating_toppings.h"

#include "pizza/eating/eating_scene.h"
#include "pizza/pieces/topping_rows.h"

namespace eating {

const std::array<ToppingFields, 20>& ToppingLists() {
  using S = EatingScene;
  using topping_rows::IndexOf;
  // Row names and field names differ in places, such as "TexanGreenCapsicum" and
  // TexanCapsicumGreenOfAllPizza, so pair them with care. With fewer than 20 rows written here,
  // the language would fill the rest with topping 0 and a null member pointer.
  static constexpr std::array<ToppingFields, 20> lists{{
      {IndexOf("Olives"), &S::oliveOfAllPizza},
      {IndexOf("Capsicum"), &S::capsicumOfAllPizza},
      {IndexOf("Pepperoni"), &S::peproniOfAllPizza},
      {IndexOf("Mushrooms"), &S::mushroomOfAllPizza},
      {IndexOf("HawaiianPepperoni"), &S::HawaiianPeperoniOfAllPizza},
      {IndexOf("HawaiianTomato"), &S::HawaiianTomatoOfAllPizza},
      {IndexOf("HawaiianMiniOlives"), &S::HawaiianMiniOlivesOfAllPizza},
      {IndexOf("HawaiianOlives"), &S::HawaiianOlivesOfAllPizza},
      {IndexOf("SupremeCapsicum"), &S::SupremeCapsicumOfAllPizza},
      {IndexOf("SupremeLeaves"), &S::SupremeLeavesOfAllPizza},
      {IndexOf("SupremeMiniOlives"), &S::SupremeMiniOlivesOfAllPizza},
      {IndexOf("SupremeOlives"), &S::SupremeOlivesOfAllPizza},
      {IndexOf("SupremePepperoni"), &S::SupremePeperoniOfAllPizza},
      {IndexOf("TexanGreenCapsicum"), &S::TexanCapsicumGreenOfAllPizza},
      {IndexOf("TexanRedCapsicum"), &S::TexanCapsicumRedOfAllPizza},
      {IndexOf("TexanOrangeCapsicum"), &S::TexanCapsicumOrangeOfAllPizza},
      {IndexOf("TexanLeaves"), &S::TexanLeavesOfAllPizza},
      {IndexOf("TexanMiniOlives"), &S::TexanMiniOlivesOfAllPizza},
      {IndexOf("TexanOlives"), &S::TexanOlivesOfAllPizza},
      {IndexOf("TexanPepperoni"), &S::TexanPeperoniOfAllPizza},
  }};
  static_assert(topping_rows::EachNamedOnce(lists), "one entry per topping");
  return lists;
}

}  // namespace eating
