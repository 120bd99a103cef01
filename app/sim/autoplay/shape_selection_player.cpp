#include <string>

#include "app/sim/autoplay/player.h"
#include "pizza/shape/shape_selection.h"
#include "pizza/shape/shape_selection_names.h"

namespace sim::autoplay {

namespace {

namespace names = shape::names;

// After the first look at the screen, a child looks at each card it pages to.
constexpr double kCardLookSeconds = 0.8;

// The card on show, as the child sees it; -1 when none is.
int ShownCard(Player& player) {
  for (int index = 0; index < ShapeSelection::kShapeCount; ++index) {
    const engine::GameObject* card = player.engine().Find(names::Card(index));
    if (card && card->activeInHierarchy()) return index;
  }
  return -1;
}

}  // namespace

// Pages with the arrows to the card of --shape (default 0) and taps it; the loading screen does
// the rest.
bool PlayShapeSelection(Player& player) {
  const int wanted = player.options().shape.value_or(0);
  // A shape the carousel does not have would page to its end and tap the arrow for ever, which
  // the no-progress watch would never see; taking no step lets it say where play stopped.
  if (wanted < 0 || wanted >= ShapeSelection::kShapeCount) return false;
  if (!engine::Time::Reached(player.sceneSeconds(), kFirstLookSeconds)) return false;
  if (player.steps() > 0 &&
      !engine::Time::Reached(player.secondsSinceLastStep(), kCardLookSeconds)) {
    return false;
  }
  const int shown = ShownCard(player);
  if (shown < 0) return false;
  if (shown == wanted) return player.TapOnce(names::Card(wanted));
  return player.TapAgain(shown < wanted ? names::kNext : names::kBack);
}

}  // namespace sim::autoplay
