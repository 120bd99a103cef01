// Plays the toppings as a child would: carries the sauce bowl onto the pizza once it has jumped
// in, holds the grater over the pizza until the cheese is done, carries each topping's handful
// onto the pizza when its turn comes, then presses Next. A child who wants the cake next goes
// home. Only presses, moves and releases at objects' screen points.

#include <array>
#include <string>

#include "app/sim/autoplay/player.h"
#include "pizza/pieces/topping_rows.h"
#include "pizza/toppings/addon_drag.h"
#include "pizza/toppings/toppings_names.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"

namespace sim::autoplay {

namespace {

namespace names = toppings::names;
using engine::GameObject;

constexpr double kLookSeconds = 1.0;
// Longest a child holds the grater over the pizza in one go.
constexpr double kGrateSeconds = 6;

// Made once: the child looks for every handful before each frame.
const std::array<std::string, topping_rows::kToppings.size()>& HandfulNames() {
  static const auto names = [] {
    std::array<std::string, topping_rows::kToppings.size()> made;
    for (size_t i = 0; i < made.size(); ++i)
      made[i] = std::string(topping_rows::kToppings[i].name) + names::kHandfulSuffix;
    return made;
  }();
  return names;
}

GameObject* Shown(engine::Engine& engine, std::string_view path) {
  GameObject* object = engine.Find(path);
  return object && object->activeInHierarchy() ? object : nullptr;
}

// Landed and still: its touch area is on and nothing moves it (or its bowl).
bool Ready(Player& player, const GameObject& object) {
  const auto* area = object.GetComponent<engine::TouchArea>();
  const GameObject* bowl = object.parent();
  return area && area->enabled() && !player.engine().tweens().IsTweening(object) &&
         !(bowl && player.engine().tweens().IsTweening(*bowl)) && player.Reachable(object);
}

// Holds the grater over the pizza until it leaves (the cheese is done) or the child tires.
void Grate(Player& player, const GameObject& grater, const GameObject& pizza) {
  engine::HeadlessHost& host = player.host();
  host.PressAt(host.ScreenPointOf(grater));
  host.Frame();
  host.MoveTo(host.ScreenPointOf(pizza));
  host.Frame();
  const double until = player.engine().time().time + kGrateSeconds;
  const auto* area = grater.GetComponent<engine::TouchArea>();
  while (area && area->enabled() && player.engine().time().time < until)
    host.Frame();
  host.Release();
  host.Frame();
}

}  // namespace

bool PlayToppings(Player& player) {
  engine::Engine& engine = player.engine();
  if (player.sceneSeconds() < kLookSeconds || Shown(engine, names::kLoading)) return false;
  if (player.wantsCake()) return player.TapOnce(names::kHome);
  GameObject* pizza = engine.Find(names::kPizza);
  if (!pizza) return false;
  if (GameObject* bowl = Shown(engine, names::kSauceBowl); bowl && Ready(player, *bowl)) {
    player.Carry(*bowl, *pizza);
    return true;
  }
  if (GameObject* grater = Shown(engine, names::kGrater); grater && Ready(player, *grater)) {
    Grate(player, *grater, *pizza);
    return true;
  }
  // The handful whose turn it is, once it has landed; while one is offered but still moving,
  // the child waits.
  bool offered = false;
  for (const std::string& name : HandfulNames()) {
    GameObject* handful = Shown(engine, name);
    const auto* drag = handful ? handful->GetComponent<AddonDrag>() : nullptr;
    if (!drag || !drag->is_dragable) continue;
    if (Ready(player, *handful)) {
      player.Carry(*handful, *pizza);
      return true;
    }
    offered = true;
  }
  if (offered) return false;
  // Every offered topping is on: on to the oven.
  return Shown(engine, names::kNext) && player.TapOnce(names::kNext, kLookSeconds);
}

}  // namespace sim::autoplay
