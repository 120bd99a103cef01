#pragma once

#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace engine {
class GameObject;
}

// What the game's carousels share: one card of `allBtns` on show at a time, `currentBtn`,
// paged with Next and Back; the card paged to pops into view (a scale to 1.2 and back) while the
// others wait hidden at a small scale. A scene's carousel derives from it and adds what a tap on a
// card does.
class CardCarousel : public engine::Component {
 public:
  static constexpr float kPopSeconds = 0.25f;

  std::vector<engine::Ref<engine::GameObject>> allBtns;
  int currentBtn = 0;

  void Next();
  void Back();

 protected:
  // What the cards are, for error lines ("pizza selection").
  explicit CardCarousel(std::string what) : what_(std::move(what)) {}

 private:
  // Hides every card at the small scale, then pops the current one into view.
  void ShowCurrentCard();
  // When a card's pop has grown it: the card on show and the popped one settle back.
  void SettleCards(engine::GameObject& popped);
  // The card at the index, or null (logged) when the index or the card is not there.
  engine::GameObject* CardAt(int index);

  std::string what_;
};
