// Plays the cake baking as a child would: carries the bowl onto the oven once it has popped in,
// taps the oven door when the bake is done, then spreads the cream, holding the knife on the
// cake and brushing it from side to side, until the cream is complete. Only presses, moves and
// releases at objects' screen points.

#include <algorithm>
#include <cmath>

#include "app/sim/autoplay/player.h"
#include "cake/baking/cake_baking_names.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/ui/button.h"

namespace sim::autoplay {

namespace {

namespace names = cake_baking::names;
using engine::GameObject;
using engine::Vec2;

constexpr double kLookSeconds = 0.8;
constexpr double kSpreadSeconds = 1.5;
constexpr float kBrushReach = 120;  // design pixels either side of the cake's middle

GameObject* Shown(engine::Engine& engine, std::string_view path) {
  GameObject* object = engine.Find(path);
  return object && object->activeInHierarchy() ? object : nullptr;
}

// Popped in and still, its touch area on.
bool Ready(Player& player, const GameObject& object) {
  const auto* area = object.GetComponent<engine::TouchArea>();
  return area && area->enabled() && object.localScale.x > 0.99f &&
         !player.engine().tweens().IsTweening(object) && player.Reachable(object);
}

bool Lit(Player& player, const GameObject& object) {
  const auto* button = object.GetComponent<engine::Button>();
  return button && button->interactable && player.Reachable(object);
}

// Holds the knife and brushes it over the cake from side to side for a while, then lets go.
void Spread(Player& player, const GameObject& knife, const GameObject& cake) {
  engine::HeadlessHost& host = player.host();
  host.PressAt(host.ScreenPointOf(knife));
  host.Frame();
  const Vec2 middle = host.ScreenPointOf(cake);
  const int frames =
      std::max(1, static_cast<int>(std::lround(kSpreadSeconds * host.framesPerSecond())));
  for (int i = 0; i < frames; ++i) {
    const float sway = std::sin(static_cast<float>(i) * 0.2f) * kBrushReach;
    host.MoveTo(middle + Vec2{sway, 0});
    host.Frame();
  }
  host.Release();
  host.Frame();
}

}  // namespace

bool PlayCakeBaking(Player& player) {
  engine::Engine& engine = player.engine();
  if (!engine::Time::Reached(player.sceneSeconds(), kFirstLookSeconds) ||
      Shown(engine, names::kLoading)) {
    return false;
  }
  if (player.steps() > 0 && !engine::Time::Reached(player.secondsSinceLastStep(), kLookSeconds)) {
    return false;
  }
  GameObject* bowl = engine.Find(names::kBowl);
  GameObject* oven = engine.Find(names::kOven);
  if (bowl && oven && Ready(player, *bowl)) {
    player.Carry(*bowl, *oven);
    return true;
  }
  if (GameObject* door = Shown(engine, names::kDoorClosed); door && Lit(player, *door)) {
    return player.TapAgain(names::kDoorClosed);
  }
  GameObject* knife = engine.Find(names::kKnife);
  GameObject* cake = engine.Find(names::kCake);
  if (knife && cake && Ready(player, *knife)) {
    Spread(player, *knife, *cake);
    return true;
  }
  return false;
}

}  // namespace sim::autoplay
