// Plays the cake mixing as a child would: looks at the kitchen, then carries each ingredient
// onto the bowl as soon as it can be picked up (its touch area is on and nothing moves it),
// taps the egg's button when it shows, and watches the beater mix. Only presses, moves and
// releases at objects' screen points.

#include "app/sim/autoplay/player.h"
#include "cake/mixing/mixing_names.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"

namespace sim::autoplay {

namespace {

namespace names = mixing::names;
using engine::GameObject;

const char* const kIngredients[] = {names::kFlour, names::kMilk,   names::kBakingPowder,
                                    names::kEgg,   names::kButter, names::kFruit};

bool Ready(Player& player, const GameObject& object) {
  const auto* area = object.GetComponent<engine::TouchArea>();
  return area && area->enabled() && !player.engine().tweens().IsTweening(object) &&
         player.Reachable(object);
}

}  // namespace

bool PlayCakeMixing(Player& player) {
  engine::Engine& engine = player.engine();
  if (player.sceneSeconds() < kFirstLookSeconds) return false;
  if (const GameObject* loading = engine.Find(names::kLoading);
      loading && loading->activeInHierarchy())
    return false;
  if (player.TapOnce(names::kTapButtonForEgg)) return true;
  const GameObject* bowl = engine.Find(names::kBowl);
  if (!bowl) return false;
  for (const char* name : kIngredients) {
    if (const GameObject* item = engine.Find(name); item && Ready(player, *item)) {
      player.Carry(*item, *bowl);
      return true;
    }
  }
  return false;
}

}  // namespace sim::autoplay
