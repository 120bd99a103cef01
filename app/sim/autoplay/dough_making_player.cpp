// Plays the dough making as a child would: presses OK on the welcome dialogue when it shows,
// carries each ingredient onto the bowl once it has jumped into view, then stirs with the spoon,
// round and round inside the bowl, until the mixing is done. A child who wants the cake next goes
// home after the dialogue. Only presses, moves and releases at objects' screen points.

#include <algorithm>
#include <cmath>

#include "app/sim/autoplay/player.h"
#include "pizza/dough/dough_names.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"

namespace sim::autoplay {

namespace {

namespace names = dough::names;
using engine::GameObject;
using engine::Vec2;

constexpr double kLookSeconds = 1.0;
constexpr double kStirSeconds = 1.5;
constexpr float kStirRadius = 90;  // design pixels

const char* const kIngredients[] = {names::kJug, names::kOliveOil, names::kSalt, names::kCornFlour,
                                    names::kYeast};

GameObject* Shown(engine::Engine& engine, std::string_view path) {
  GameObject* object = engine.Find(path);
  return object && object->activeInHierarchy() ? object : nullptr;
}

// Jumped in and still: its touch area is on and nothing moves it.
bool Ready(Player& player, const GameObject& object) {
  const auto* area = object.GetComponent<engine::TouchArea>();
  return area && area->enabled() && !player.engine().tweens().IsTweening(object) &&
         player.Reachable(object);
}

// Holds the spoon and circles the finger for a while, then lets go.
void Stir(Player& player, const GameObject& spoon) {
  engine::HeadlessHost& host = player.host();
  const Vec2 centre = host.ScreenPointOf(spoon);
  host.PressAt(centre);
  host.Frame();
  const int frames =
      std::max(1, static_cast<int>(std::lround(kStirSeconds * host.framesPerSecond())));
  for (int i = 1; i <= frames && player.Reachable(spoon); ++i) {
    const float angle = static_cast<float>(i) * 0.25f;
    host.MoveTo(centre +
                Vec2{(std::cos(angle) - 1) * kStirRadius, std::sin(angle) * kStirRadius / 2});
    host.Frame();
  }
  host.Release();
  host.Frame();
}

}  // namespace

bool PlayDoughMaking(Player& player) {
  engine::Engine& engine = player.engine();
  if (player.sceneSeconds() < kLookSeconds || Shown(engine, names::kLoading)) return false;
  if (Shown(engine, names::kDialoguePanel)) {
    GameObject* ok = Shown(engine, names::kDialogueOk);
    // Read once the text is typed and the button has popped up.
    if (!ok || engine.tweens().IsTweening(*ok)) return false;
    return player.TapAgain(names::kDialogueOk);
  }
  // A child who wants the cake next goes home for it.
  if (player.wantsCake()) return player.TapOnce(names::kHome);
  GameObject* bowl = engine.Find(names::kBowl);
  if (!bowl) return false;
  for (const char* name : kIngredients) {
    if (const GameObject* item = engine.Find(name); item && Ready(player, *item)) {
      player.Carry(*item, *bowl);
      return true;
    }
  }
  if (const GameObject* spoon = engine.Find(names::kSpoon); spoon && Ready(player, *spoon)) {
    Stir(player, *spoon);
    return true;
  }
  return false;
}

}  // namespace sim::autoplay
