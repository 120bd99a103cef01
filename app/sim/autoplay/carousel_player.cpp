// Plays the game's card carousels (the pizzas, the shapes) as a child would: pages with the
// arrows to the card the command line asks for, looking at each card a moment, and taps it; the
// loading screen does the rest.

#include <functional>
#include <string>

#include "app/sim/autoplay/player.h"
#include "pizza/selection/pizza_selection.h"
#include "pizza/shape/shape_selection.h"
#include "pizza/shape/shape_selection_names.h"

namespace sim::autoplay {

namespace {

// After the first look at the screen, a child looks at each card it pages to.
constexpr double kCardLookSeconds = 0.8;

struct Carousel {
  int cards;
  std::function<std::string(int)> cardPath;
  const char* next;
  const char* back;
};

// The card on show, as the child sees it; -1 when none is.
int ShownCard(Player& player, const Carousel& carousel) {
  for (int index = 0; index < carousel.cards; ++index) {
    const engine::GameObject* card = player.engine().Find(carousel.cardPath(index));
    if (card && card->activeInHierarchy()) return index;
  }
  return -1;
}

bool PlayCarousel(Player& player, const Carousel& carousel, int wanted) {
  // A card the carousel does not have would page to its end and tap the arrow for ever, which
  // the no-progress watch would never see; taking no step lets it say where play stopped.
  if (wanted < 0 || wanted >= carousel.cards) return false;
  if (!engine::Time::Reached(player.sceneSeconds(), kFirstLookSeconds)) return false;
  if (player.steps() > 0 &&
      !engine::Time::Reached(player.secondsSinceLastStep(), kCardLookSeconds)) {
    return false;
  }
  const int shown = ShownCard(player, carousel);
  if (shown < 0) return false;
  if (shown == wanted) return player.TapOnce(carousel.cardPath(wanted));
  return player.TapAgain(shown < wanted ? carousel.next : carousel.back);
}

}  // namespace

// The card of --pizza for this round (default 0).
bool PlayPizzaSelection(Player& player) {
  static const Carousel pizzas{PizzaSelection::kPizzaCount,
                               [](int index) { return "PizzaCard" + std::to_string(index); },
                               "NextButton", "BackButton"};
  // A child who has had a pizza and wants the cake next goes home for it.
  if (player.wantsCake()) return player.TapOnce("HomeButton", kFirstLookSeconds);
  return PlayCarousel(player, pizzas, player.options().PizzaFor(player.round()).value_or(0));
}

// The card of --shape for this round (default 0).
bool PlayShapeSelection(Player& player) {
  static const Carousel shapes{ShapeSelection::kShapeCount, shape::names::Card, shape::names::kNext,
                               shape::names::kBack};
  return PlayCarousel(player, shapes, player.options().ShapeFor(player.round()).value_or(0));
}

}  // namespace sim::autoplay
