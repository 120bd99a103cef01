#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "pizza/pieces/topping_pieces.h"
#include "pizza/selection/pizza_rows.h"

// The toppings, one row each: all that the toppings, baking and eating scenes need to know of
// one. A scene that keeps a topping in a field of its own names it in a table of its own (by the
// row's name); the rest it reaches by the row's index.
namespace topping_rows {

using pizza_rows::PizzaSet;

struct ToppingRow {
  // The toppings scene's objects: "<name>Bowl", "<name>Handful", "<name>OnPizza".
  const char* name;
  // One piece on the raw pizza, and once baked; no baked look for a topping that stays off the
  // baked pizza (the onion).
  const char* raw;
  const char* baked;
  // The heap of it that lies in its bowl.
  const char* handful;
  PizzaSet pizzas;
  // Its place in its family of pizzas: the bowl's slot on the board and its spots on the pizza,
  // so that no two toppings of one pizza share either.
  int slot;
  // The game state's own flag for it, where it has one; the others are kept by their index.
  bool GameManager::*flag;
};

using G = GameManager;

// In the order the toppings are offered in.
inline constexpr auto kToppings = std::to_array<ToppingRow>({
    {"Olives",
     "topping_olive",
     "topping_olive_baked",
     "toppings_handful_olive",
     {0, 1, 2, 4},
     0,
     &G::isOliveAdded},
    {"Capsicum",
     "topping_capsicum",
     "topping_capsicum_baked",
     "toppings_handful_capsicum",
     {2, 4},
     1,
     &G::isCapsicumAdded},
    {"Pepperoni",
     "topping_pepperoni",
     "topping_pepperoni_baked",
     "toppings_handful_pepperoni",
     {1, 2, 3, 4},
     2,
     &G::isPeproniAdded},
    {"Mushrooms",
     "topping_mushroom",
     "topping_mushroom_baked",
     "toppings_handful_mushroom",
     {0, 1, 2, 3, 4},
     3,
     &G::isMushroomAdded},
    {"Onion", "topping_onion", nullptr, "toppings_handful_onion", {0, 1, 2, 3, 4}, 4, nullptr},
    {"HawaiianPepperoni",
     "topping_hawaiian_peperroni",
     "topping_hawaiian_pepperoni_baked",
     "toppings_handful_hawaiian_peperroni",
     {5},
     0,
     &G::isHawaiianPeperroniAdded},
    {"HawaiianTomato",
     "topping_hawaiian_tomato",
     "topping_hawaiian_tomato",
     "toppings_handful_hawaiian_tomato",
     {5},
     1,
     &G::isHawaiianTomatoAdded},
    {"HawaiianOlives",
     "topping_hawaiian_olive",
     "topping_hawaiian_olive_baked",
     "toppings_handful_hawaiian_olive",
     {5},
     2,
     &G::isHawaiianOliveAdded},
    {"HawaiianMiniOlives",
     "topping_hawaiian_mini_olive",
     "topping_hawaiian_mini_olive_baked",
     "toppings_handful_hawaiian_mini_olive",
     {5},
     3,
     &G::isHawaiianMiniOliveAdded},
    {"SupremePepperoni",
     "topping_supreme_peperoni",
     "topping_supreme_pepperoni_baked",
     "toppings_handful_supreme_peperoni",
     {6},
     0,
     &G::isSupremePeperoniAdded},
    {"SupremeLeaves",
     "topping_supreme_leaves",
     "topping_supreme_leaves",
     "toppings_handful_supreme_leaves",
     {6},
     1,
     &G::isSupremeLeavesAdded},
    {"SupremeOlives",
     "topping_supreme_olive",
     "topping_supreme_olive_baked",
     "toppings_handful_supreme_olive",
     {6},
     2,
     &G::isSupremeOliveAdded},
    {"SupremeMiniOlives",
     "topping_supreme_mini_olive",
     "topping_supreme_mini_olive_baked",
     "toppings_handful_supreme_mini_olive",
     {6},
     3,
     &G::isSupremeMiniOliveAdded},
    {"SupremeCapsicum",
     "topping_supreme_capsicum",
     "topping_supreme_capsicum_baked",
     "toppings_handful_supreme_capsicum",
     {6},
     4,
     &G::isSupremeCapsicumAdded},
    {"TexanOlives",
     "topping_texan_olive",
     "topping_texan_olive_baked",
     "toppings_handful_texan_olive",
     {7},
     0,
     &G::isTexanOliveAdded},
    {"TexanMiniOlives",
     "topping_texan_mini_olive",
     "topping_texan_mini_olive_baked",
     "toppings_handful_texan_mini_olive",
     {7},
     1,
     &G::isTexanMiniOliveAdded},
    {"TexanPepperoni",
     "topping_texan_peperoni",
     "topping_texan_pepperoni_baked",
     "toppings_handful_texan_peperoni",
     {7},
     2,
     &G::isTexanPeperoniAdded},
    {"TexanLeaves",
     "topping_texan_leaves",
     "topping_texan_leaves",
     "toppings_handful_texan_leaves",
     {7},
     3,
     &G::isTexanLeavesAdded},
    {"TexanGreenCapsicum",
     "topping_texan_capsicum_green",
     "topping_texan_capsicum_green_baked",
     "toppings_handful_texan_capsicum_green",
     {7},
     4,
     &G::isTexanCapsicumGreenAdded},
    {"TexanRedCapsicum",
     "topping_texan_capsicum_red",
     "topping_texan_capsicum_red_baked",
     "toppings_handful_texan_capsicum_red",
     {7},
     5,
     &G::isTexanCapsicumRedAdded},
    {"TexanOrangeCapsicum",
     "topping_texan_capsicum_orange",
     "topping_texan_capsicum_orange_baked",
     "toppings_handful_texan_capsicum_orange",
     {7},
     6,
     &G::isTexanCapsicumOrangeAdded},
});

inline constexpr int kToppingCount = static_cast<int>(kToppings.size());

// Whether it goes on into the oven and to the table.
constexpr bool Baked(const ToppingRow& row) {
  return row.baked != nullptr;
}

namespace detail {
// Not constant: a scene's table naming a topping with no row stops the compiler there.
inline void NoSuchTopping() {}
}  // namespace detail

// The index of the row of that name.
constexpr int IndexOf(std::string_view name) {
  for (int i = 0; i < kToppingCount; ++i) {
    if (name == kToppings[static_cast<size_t>(i)].name) return i;
  }
  detail::NoSuchTopping();
  return 0;
}

constexpr int OfferedCount(int pizza) {
  int count = 0;
  for (const ToppingRow& row : kToppings)
    count += row.pizzas.Has(pizza) ? 1 : 0;
  return count;
}

// Every pizza can be finished and laid out: the Next button shows from the second topping on,
// the board has a slot for each bowl, and no two of one pizza's toppings share a slot.
constexpr bool EveryPizzaFits(int slots) {
  for (int pizza = 0; pizza < pizza_rows::kPizzaCount; ++pizza) {
    const int offered = OfferedCount(pizza);
    if (offered < 2 || offered > slots) return false;
    std::array<bool, pizza_pieces::kSpotSets> taken{};
    for (const ToppingRow& row : kToppings) {
      if (!row.pizzas.Has(pizza)) continue;
      if (row.slot < 0 || row.slot >= slots || taken[static_cast<size_t>(row.slot)]) return false;
      taken[static_cast<size_t>(row.slot)] = true;
    }
  }
  return true;
}
static_assert(EveryPizzaFits(pizza_pieces::kSpotSets),
              "every pizza offers two toppings or more, no more than the slots, each its own slot");

// The toppings that go on into the oven, in the order a scene lays them: those its own table names
// first, in the table's order (each with its entry), then the others in row order (with none).
template <class Fields, size_t N>
std::vector<std::pair<int, const Fields*>> BakedInLayingOrder(const std::array<Fields, N>& table) {
  std::vector<std::pair<int, const Fields*>> order;
  std::array<bool, kToppings.size()> named{};
  for (const Fields& fields : table) {
    order.emplace_back(fields.topping, &fields);
    named[static_cast<size_t>(fields.topping)] = true;
  }
  for (int i = 0; i < kToppingCount; ++i) {
    if (!named[static_cast<size_t>(i)] && Baked(kToppings[static_cast<size_t>(i)]))
      order.emplace_back(i, nullptr);
  }
  return order;
}

// Whether the topping is on the pizza the child is making, as far as the oven and the table know:
// never for one that stays off the baked pizza, nor for an index with no row.
inline bool Added(const GameManager& game, int topping) {
  if (topping < 0 || topping >= kToppingCount) return false;
  const ToppingRow& row = kToppings[static_cast<size_t>(topping)];
  if (!Baked(row)) return false;
  if (row.flag) return game.*row.flag;
  const auto at = static_cast<size_t>(topping);
  return at < game.otherToppingsAdded.size() && game.otherToppingsAdded[at];
}

// Notes that the child put it on.
inline void NoteAdded(GameManager& game, int topping) {
  if (topping < 0 || topping >= kToppingCount) return;
  const ToppingRow& row = kToppings[static_cast<size_t>(topping)];
  if (!Baked(row)) return;
  if (row.flag) {
    game.*row.flag = true;
    return;
  }
  const auto at = static_cast<size_t>(topping);
  if (game.otherToppingsAdded.size() <= at) game.otherToppingsAdded.resize(at + 1);
  game.otherToppingsAdded[at] = true;
}

}  // namespace topping_rows
