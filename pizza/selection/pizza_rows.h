#pragma once

#include <array>
#include <initializer_list>

// The pizzas of the menu, one row each. A row's place is its pizza index: the card it is on in
// the pizza selection, and the index every later scene picks the pizza's things by. Every table
// that holds something per pizza is sized by kPizzaCount, so that a pizza added here is either
// taken everywhere or refused by the compiler.
namespace pizza_rows {

struct PizzaRow {
  const char* card;      // the card's picture
  const char* cardName;  // written on the card's ribbon
  const char* logLine;   // the toppings scene's line when it starts, in the kitchen's spelling
};

inline constexpr auto kPizzas = std::to_array<PizzaRow>({
    {"card_pizza_pepperoni", "Pepperoni", "Peperoni"},
    {"card_pizza_fajita", "Fajita", "Fajita"},
    {"card_pizza_chicago", "Chicago", "Chicago"},
    {"card_pizza_italian", "Italian", "Italian"},
    {"card_pizza_mamamia", "Mama Mia Classic", "Mama Mia Classic"},
    {"card_pizza_hawaiian", "Hawaiian", "Hawaiian"},
    {"card_pizza_supreme", "Supreme", "Supreme"},
    {"card_pizza_texan", "Texan", "Texan"},
});

inline constexpr int kPizzaCount = static_cast<int>(kPizzas.size());

constexpr bool IsPizza(int index) {
  return index >= 0 && index < kPizzaCount;
}

namespace detail {
// Not constant: naming a pizza that has no row stops the compiler where the set is written.
inline void NoSuchPizza() {}
}  // namespace detail

// The pizzas that offer a thing, one place per pizza of the menu.
class PizzaSet {
 public:
  constexpr PizzaSet(std::initializer_list<int> pizzas) {
    for (int pizza : pizzas) {
      if (!IsPizza(pizza)) {
        detail::NoSuchPizza();
        continue;
      }
      offered_[static_cast<size_t>(pizza)] = true;
    }
  }
  // False for an index with no pizza.
  constexpr bool Has(int pizza) const {
    return IsPizza(pizza) && offered_[static_cast<size_t>(pizza)];
  }

 private:
  std::array<bool, kPizzaCount> offered_{};
};

}  // namespace pizza_rows
