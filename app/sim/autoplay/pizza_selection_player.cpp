#include <string>

#include "app/sim/autoplay/player.h"
#include "pizza/selection/pizza_selection.h"

namespace sim::autoplay {

namespace {

// After the first look at the screen, a child looks at each card it pages to.
constexpr double kCardLookSeconds = 0.8;

std::string CardPath(int index) {
  return "PizzaCard" + std::to_string(index);
}

// The card on show, as the child sees it; -1 when none is.
int ShownCard(Player& player) {
  for (int index = 0; index < PizzaSelection::kPizzaCount; ++index) {
    const engine::GameObject* card = player.engine().Find(CardPath(index));
    if (card && card->activeInHierarchy()) return index;
  }
  return -1;
}

}  // namespace

// Pages with the arrows to the card of --pizza (default 0) and taps it; the loading screen does
// the rest.
bool PlayPizzaSelection(Player& player) {
  const int wanted = player.options().pizza.value_or(0);
  // A pizza the carousel does not have would page to its end and tap the arrow for ever, which
  // the no-progress watch would never see; taking no step lets it say where play stopped.
  if (wanted < 0 || wanted >= PizzaSelection::kPizzaCount) return false;
  if (!engine::Time::Reached(player.sceneSeconds(), kFirstLookSeconds)) return false;
  if (player.steps() > 0 &&
      !engine::Time::Reached(player.secondsSinceLastStep(), kCardLookSeconds)) {
    return false;
  }
  const int shown = ShownCard(player);
  if (shown < 0) return false;
  if (shown == wanted) return player.TapOnce(CardPath(wanted));
  return player.TapAgain(shown < wanted ? "NextButton" : "BackButton");
}

}  // namespace sim::autoplay
