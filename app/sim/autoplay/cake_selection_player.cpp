// Plays the cake selection as a child would: a look at the cakes, then a tap on the one the
// command line asks for; the loading panel does the rest.

#include "app/sim/autoplay/player.h"
#include "cake/selection/cake_selection_names.h"

namespace sim::autoplay {

// The cake of --cake for this round (default 0).
bool PlayCakeSelection(Player& player) {
  const int cake = player.options().CakeFor(player.round()).value_or(0);
  return player.TapOnce(cake_selection::names::Button(cake), kFirstLookSeconds);
}

}  // namespace sim::autoplay
