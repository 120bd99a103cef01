#pragma once

#include <vector>

#include "core/carousel/card_carousel.h"
#include "pizza/selection/pizza_rows.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace engine {
class GameObject;
}

// The pizza carousel: one card on show, paged with the Next and Back arrows; tapping a card
// chooses that pizza and leaves for the grocery shop. Entering the scene starts a fresh pizza.
class PizzaSelection : public engine::Behaviour<PizzaSelection, CardCarousel> {
 public:
  PizzaSelection() : Behaviour("pizza selection") {}

  // Pizza indices run from 0 to kPizzaCount - 1, one per row of the menu; later scenes pick
  // per-pizza things by them.
  static constexpr int kPizzaCount = pizza_rows::kPizzaCount;

  engine::Ref<engine::GameObject> Loading;

  void Start() override;

  void SelectPizza(int n);
  // Goes back to the mode selection 2.5 s later, unless the scene has been left by then.
  void Home();
  engine::Routine WaitHome();
  // Forgets the previous pizza: index, shape, cheese choice and every topping.
  void ResetSelection();

 private:
  engine::Routine SwitchScene();
};
