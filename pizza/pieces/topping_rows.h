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
  const char* baked = nullptr;
  // The heap of it that lies in its bowl.
  const char* handful;
  PizzaSet pizzas;
  // Its place in its family of pizzas: the bowl's slot on the board and its spots on the pizza,
  // so that no two toppings of one pizza share either.
  int slot;
  // The game state's own flag for it, where it has one; the others are kept by their index.
  bool GameManager::*flag = nullptr;
};

using G = GameManager;

// In the order the toppings are offered in.
inline constexpr auto kToppings = std::to_array<ToppingRow>({
    {.name = "Olives",
     .raw = "topping_olive",
     .baked = "topping_olive_baked",
     .handful = "toppings_handful_olive",
     .pizzas = {0, 1, 2, 4},
     .slot = 0,
     .flag = &G::isOliveAdded},
    {.name = "Capsicum",
     .raw = "topping_capsicum",
     .baked = "topping_capsicum_baked",
     .handful = "toppings_handful_capsicum",
     .pizzas = {2, 4},
     .slot = 1,
     .flag = &G::isCapsicumAdded},
    {.name = "Pepperoni",
     .raw = "topping_pepperoni",
     .baked = "topping_pepperoni_baked",
     .handful = "toppings_handful_pepperoni",
     .pizzas = {1, 2, 3, 4},
     .slot = 2,
     .flag = &G::isPeproniAdded},
    {.name = "Mushrooms",
     .raw = "topping_mushroom",
     .baked = "topping_mushroom_baked",
     .handful = "toppings_handful_mushroom",
     .pizzas = {0, 1, 2, 3, 4},
     .slot = 3,
     .flag = &G::isMushroomAdded},
    {.name = "Onion",
     .raw = "topping_onion",
     .handful = "toppings_handful_onion",
     .pizzas = {0, 1, 2, 3, 4},
     .slot = 4},
    {.name = "HawaiianPepperoni",
     .raw = "topping_hawaiian_peperroni",
     .baked = "topping_hawaiian_pepperoni_baked",
     .handful = "toppings_handful_hawaiian_peperroni",
     .pizzas = {5},
     .slot = 0,
     .flag = &G::isHawaiianPeperroniAdded},
    {.name = "HawaiianTomato",
     .raw = "topping_hawaiian_tomato",
     .baked = "topping_hawaiian_tomato",
     .handful = "toppings_handful_hawaiian_tomato",
     .pizzas = {5},
     .slot = 1,
     .flag = &G::isHawaiianTomatoAdded},
    {.name = "HawaiianOlives",
     .raw = "topping_hawaiian_olive",
     .baked = "topping_hawaiian_olive_baked",
     .handful = "toppings_handful_hawaiian_olive",
     .pizzas = {5},
     .slot = 2,
     .flag = &G::isHawaiianOliveAdded},
    {.name = "HawaiianMiniOlives",
     .raw = "topping_hawaiian_mini_olive",
     .baked = "topping_hawaiian_mini_olive_baked",
     .handful = "toppings_handful_hawaiian_mini_olive",
     .pizzas = {5},
     .slot = 3,
     .flag = &G::isHawaiianMiniOliveAdded},
    {.name = "SupremePepperoni",
     .raw = "topping_supreme_peperoni",
     .baked = "topping_supreme_pepperoni_baked",
     .handful = "toppings_handful_supreme_peperoni",
     .pizzas = {6},
     .slot = 0,
     .flag = &G::isSupremePeperoniAdded},
    {.name = "SupremeLeaves",
     .raw = "topping_supreme_leaves",
     .baked = "topping_supreme_leaves",
     .handful = "toppings_handful_supreme_leaves",
     .pizzas = {6},
     .slot = 1,
     .flag = &G::isSupremeLeavesAdded},
    {.name = "SupremeOlives",
     .raw = "topping_supreme_olive",
     .baked = "topping_supreme_olive_baked",
     .handful = "toppings_handful_supreme_olive",
     .pizzas = {6},
     .slot = 2,
     .flag = &G::isSupremeOliveAdded},
    {.name = "SupremeMiniOlives",
     .raw = "topping_supreme_mini_olive",
     .baked = "topping_supreme_mini_olive_baked",
     .handful = "toppings_handful_supreme_mini_olive",
     .pizzas = {6},
     .slot = 3,
     .flag = &G::isSupremeMiniOliveAdded},
    {.name = "SupremeCapsicum",
     .raw = "topping_supreme_capsicum",
     .baked = "topping_supreme_capsicum_baked",
     .handful = "toppings_handful_supreme_capsicum",
     .pizzas = {6},
     .slot = 4,
     .flag = &G::isSupremeCapsicumAdded},
    {.name = "TexanOlives",
     .raw = "topping_texan_olive",
     .baked = "topping_texan_olive_baked",
     .handful = "toppings_handful_texan_olive",
     .pizzas = {7},
     .slot = 0,
     .flag = &G::isTexanOliveAdded},
    {.name = "TexanMiniOlives",
     .raw = "topping_texan_mini_olive",
     .baked = "topping_texan_mini_olive_baked",
     .handful = "toppings_handful_texan_mini_olive",
     .pizzas = {7},
     .slot = 1,
     .flag = &G::isTexanMiniOliveAdded},
    {.name = "TexanPepperoni",
     .raw = "topping_texan_peperoni",
     .baked = "topping_texan_pepperoni_baked",
     .handful = "toppings_handful_texan_peperoni",
     .pizzas = {7},
     .slot = 2,
     .flag = &G::isTexanPeperoniAdded},
    {.name = "TexanLeaves",
     .raw = "topping_texan_leaves",
     .baked = "topping_texan_leaves",
     .handful = "toppings_handful_texan_leaves",
     .pizzas = {7},
     .slot = 3,
     .flag = &G::isTexanLeavesAdded},
    {.name = "TexanGreenCapsicum",
     .raw = "topping_texan_capsicum_green",
     .baked = "topping_texan_capsicum_green_baked",
     .handful = "toppings_handful_texan_capsicum_green",
     .pizzas = {7},
     .slot = 4,
     .flag = &G::isTexanCapsicumGreenAdded},
    {.name = "TexanRedCapsicum",
     .raw = "topping_texan_capsicum_red",
     .baked = "topping_texan_capsicum_red_baked",
     .handful = "toppings_handful_texan_capsicum_red",
     .pizzas = {7},
     .slot = 5,
     .flag = &G::isTexanCapsicumRedAdded},
    {.name = "TexanOrangeCapsicum",
     .raw = "topping_texan_capsicum_orange",
     .baked = "topping_texan_capsicum_orange_baked",
     .handful = "toppings_handful_texan_capsicum_orange",
     .pizzas = {7},
     .slot = 6,
     .flag = &G::isTexanCapsicumOrangeAdded},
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
// the board has a slot for each bowl, every topping's slot is one of the board's, and no two of
// one pizza's toppings share a slot.
constexpr bool EveryPizzaFits(int slots) {
  for (const ToppingRow& row : kToppings) {
    if (row.slot < 0 || row.slot >= slots) return false;
  }
  for (int pizza = 0; pizza < pizza_rows::kPizzaCount; ++pizza) {
    const int offered = OfferedCount(pizza);
    if (offered < 2 || offered > slots) return false;
    std::array<bool, pizza_pieces::kSpotSets> taken{};
    for (const ToppingRow& row : kToppings) {
      if (!row.pizzas.Has(pizza)) continue;
      if (taken[static_cast<size_t>(row.slot)]) return false;
      taken[static_cast<size_t>(row.slot)] = true;
    }
  }
  return true;
}
static_assert(EveryPizzaFits(pizza_pieces::kSpotSets),
              "every pizza offers two toppings or more, no more than the slots, each on a slot of "
              "the board and of its own");

// Whether a scene's table of its own fields names no topping twice.
template <class Fields, size_t N>
constexpr bool EachNamedOnce(const std::array<Fields, N>& table) {
  std::array<bool, kToppings.size()> named{};
  for (const Fields& fields : table) {
    if (named[static_cast<size_t>(fields.topping)]) return false;
    named[static_cast<size_t>(fields.topping)] = true;
  }
  return true;
}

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
