// Plays the eating as a child would: picks four slices on the panel, watches the knife cut, and
// once the pizza is cut takes bites, one spot after another, until the pizza eats itself. Only
// taps at the objects' screen points.

#include <string>

#include "app/sim/autoplay/player.h"
#include "pizza/eating/eating_names.h"
#include "pizza/eating/tap_to_eat.h"
#include "platform/engine.h"

namespace sim::autoplay {

namespace {

namespace names = eating::names;

// A child takes a bite about every half second.
constexpr double kBetweenBitesSeconds = 0.5;
constexpr int kSpots = 12;

bool Biteable(const engine::GameObject& spot) {
  return spot.activeInHierarchy() && !eating::Bitten(spot);
}

}  // namespace

bool PlayEating(Player& player) {
  const std::string choice = std::string(names::kSliceButtonPrefix) + "2";
  if (player.TapOnce(choice, kFirstLookSeconds)) return true;
  engine::GameObject* prompt = player.engine().Find(names::kPrompt);
  if (!prompt || !prompt->activeInHierarchy()) return false;
  // The loading overlay lies over the pizza until it goes; a child waits for it.
  if (const engine::GameObject* overlay = player.engine().Find(names::kLoadingNew);
      overlay && overlay->activeInHierarchy())
    return false;
  if (player.secondsSinceLastStep() < kBetweenBitesSeconds) return false;
  for (int i = 0; i < kSpots; ++i) {
    const std::string path = std::string(names::kBiteSpotPrefix) + std::to_string(i);
    engine::GameObject* spot = player.engine().Find(path);
    if (spot && Biteable(*spot) && player.TapAgain(path)) return true;
  }
  return false;
}

}  // namespace sim::autoplay
