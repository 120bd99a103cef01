// Plays the dough rolling as a child would: takes hold of the pin, rolls it up the dough and back
// down a couple of times, lets go, and takes hold again once it has hopped back, until the pin
// goes away. The cutter then does the rest by itself. Only presses, moves and releases at the
// pin's screen point.

#include <algorithm>
#include <cmath>

#include "app/sim/autoplay/player.h"
#include "pizza/rolling/dough_rolling_names.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"

namespace sim::autoplay {

namespace {

namespace names = rolling::names;
using engine::Vec2;

// Up the dough and back, in design pixels and seconds; only the vertical move rolls.
constexpr float kStrokeLength = 300;
constexpr double kStrokeSeconds = 0.6;
constexpr int kStrokesPerHold = 4;  // up, down, up, down

bool PinTakesAFinger(const engine::GameObject& pin) {
  const auto* area = pin.GetComponent<engine::TouchArea>();
  return area && area->enabled() && pin.activeInHierarchy();
}

}  // namespace

bool PlayDoughRolling(Player& player) {
  if (!engine::Time::Reached(player.sceneSeconds(), kFirstLookSeconds)) return false;
  engine::GameObject* pin = player.engine().Find(names::kPin);
  if (!pin || !PinTakesAFinger(*pin) || !player.Reachable(*pin)) return false;
  engine::HeadlessHost& host = player.host();
  const Vec2 grabbed = host.ScreenPointOf(*pin);
  host.PressAt(grabbed);
  host.Frame();
  const int frames =
      std::max(1, static_cast<int>(std::lround(kStrokeSeconds * host.framesPerSecond())));
  Vec2 at = grabbed;
  for (int stroke = 0; stroke < kStrokesPerHold && PinTakesAFinger(*pin); ++stroke) {
    const Vec2 from = at;
    const Vec2 to = stroke % 2 == 0 ? grabbed + Vec2{0, kStrokeLength} : grabbed;
    for (int i = 1; i <= frames && PinTakesAFinger(*pin); ++i) {
      at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
      host.MoveTo(at);
      host.Frame();
    }
  }
  host.ReleaseAt(at);
  host.Frame();
  return true;
}

}  // namespace sim::autoplay
