// Plays the decoration as a child would: opens each category's tab in turn, taps one of its
// items once the grid has slid in (a different item each round, so that rounds look different),
// then taps submit and watches the judges. Only taps at objects' screen points.

#include <string>

#include "app/sim/autoplay/player.h"
#include "cake/decoration/decoration_names.h"
#include "platform/engine.h"

namespace sim::autoplay {

namespace {

namespace names = decoration::names;
using engine::GameObject;

bool Shown(engine::Engine& engine, std::string_view path) {
  const GameObject* object = engine.Find(path);
  return object && object->activeInHierarchy();
}

}  // namespace

bool PlayDecoration(Player& player) {
  engine::Engine& engine = player.engine();
  if (player.sceneSeconds() < kFirstLookSeconds || Shown(engine, names::kReview) ||
      Shown(engine, names::kLoading))
    return false;
  for (int category = 0; category < decoration::kCategoryCount; ++category) {
    const std::string grid = names::kGridPrefix + std::to_string(category);
    if (player.TapOnce(names::kTabPrefix + std::to_string(category))) return true;
    const GameObject* shown = engine.Find(grid);
    // The child waits for the grid to come to rest before choosing from it.
    if (!shown || engine.tweens().IsTweening(*shown)) return false;
    const int item = (player.round() + category) % decoration::kItemsPerCategory;
    if (player.TapOnce(grid + names::kItemInfix + std::to_string(item))) return true;
  }
  return player.TapOnce(names::kSubmit);
}

}  // namespace sim::autoplay
