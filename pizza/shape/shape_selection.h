#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class GameObject;
}

// The shape carousel: one shape card on show, paged with the Next and Back arrows; tapping a
// card chooses that shape for the dough and leaves for the rolling. The shape is kept in the
// game state, where the later scenes read it to pick their per-shape pictures.
class ShapeSelection : public engine::Behaviour<ShapeSelection> {
 public:
  // Shape indices run from 0 to kShapeCount - 1.
  static constexpr int kShapeCount = 5;
  static constexpr float kPopSeconds = 0.25f;

  std::vector<engine::Ref<engine::GameObject>> allBtns;
  int currentBtn = 0;
  engine::Ref<engine::GameObject> Loading;

  void Start() override;

  void Next();
  void Back();
  // Every tap leaves again with its own shape: the last one wins.
  void SelectShape(int n);
  // Goes back to the main menu 2.5 s later, unless the scene has been left by then.
  void Home();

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
