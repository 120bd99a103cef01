#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class GameObject;
}

// The pizza carousel: one card on show, paged with the Next and Back arrows; tapping a card
// chooses that pizza and leaves for the grocery shop. Entering the scene starts a fresh pizza.
class PizzaSelection : public engine::Behaviour<PizzaSelection> {
 public:
  // Pizza indices run from 0 to kPizzaCount - 1; later scenes pick per-pizza pictures by them.
  static constexpr int kPizzaCount = 8;
  static constexpr float kPopSeconds = 0.25f;

  std::vector<engine::Ref<engine::GameObject>> allBtns;
  int currentBtn = 0;
  engine::Ref<engine::GameObject> Loading;

  void Start() override;

  void Next();
  void Back();
  void SelectPizza(int n);
  // Goes back to the mode selection 2.5 s later, unless the scene has been left by then.
  void Home();
  void WaitHome();
  // Forgets the previous pizza: index, shape, cheese choice and every topping.
  void ResetSelection();

 private:
  engine::Routine SwitchScene();
  engine::Routine HomeLater();
  // Hides every card at the small scale, then pops the current one into view.
  void ShowCurrentCard();
  // When a card's pop has grown it: the card on show and the popped one settle back.
  void SettleCards(engine::GameObject& popped);
  // The card at the index, or null (logged) when the index or the card is not there.
  engine::GameObject* CardAt(int index);
};
