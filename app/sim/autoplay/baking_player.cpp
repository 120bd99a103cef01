// Plays the baking as a child would: presses whichever of the oven's controls is lit (the door
// button, On, Off), after a short look at what changed since the last press; the tray, the bar
// and the loading screen do the rest.

#include "app/sim/autoplay/player.h"
#include "pizza/baking/baking_names.h"
#include "platform/engine.h"
#include "platform/ui/button.h"

namespace sim::autoplay {

namespace {

namespace names = baking::names;

// A child watches the tray land or the bar move a moment before pressing on.
constexpr double kLookSeconds = 0.8;

bool Lit(Player& player, const char* path) {
  const engine::GameObject* object = player.engine().Find(path);
  if (!object || !object->activeInHierarchy()) return false;
  const auto* button = object->GetComponent<engine::Button>();
  return button && button->interactable && player.Reachable(*object);
}

}  // namespace

bool PlayPizzaBaking(Player& player) {
  if (!engine::Time::Reached(player.sceneSeconds(), kFirstLookSeconds)) return false;
  if (player.steps() > 0 && !engine::Time::Reached(player.secondsSinceLastStep(), kLookSeconds)) {
    return false;
  }
  for (const char* control : {names::kOvenButton, names::kOn, names::kOff}) {
    if (Lit(player, control)) return player.TapAgain(control);
  }
  return false;
}

}  // namespace sim::autoplay
