/*
 * Buys one onion on a later visit and measures how long after payment each checkout step first
 * shows. ShopHost brings the scene to a filled cart, the payment is called directly, and the
 * engine then advances frame by frame while a table of named conditions notes first hits. Times
 * are compared after the loop, so one late step does not hide the others.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "core/flow/fade_screen.h"
#include "core/sound/sound_manager.h"
#include "platform/ui/image.h"
#include "tests/pizza/shop/shop_host.h"

namespace {

using shop_test::LaterVisit;
using shop_test::ShopHost;
namespace names = shop::names;
using engine::GameObject;

// Depth is ignored, and the 1e-5 margin absorbs float rounding in x and y.
bool At(const GameObject& object, const GameObject& marker) {
  const engine::Vec3 a = object.position(), b = marker.position();
  return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f;
}

bool AnyPlaying(const sound::Sources& group) {
  for (const auto& source : group)
    if (source && source->isPlaying()) return true;
  return false;
}

// The checkout of one item, moment by moment: when each thing first happens after the tap.
TEST(ShopCheckout, RunsTheBeltScannerAndDisplayStepsWithTheirWaits) {
  ShopHost s(LaterVisit());
  s.OpenShelf();
  s.CarryToCart("Onion");
  s.RunFor(1);
  ShopingScene& scene = s.scene();
  GameObject& scanner = *scene.scanner;
  GameObject& beam = *scanner.GetChild(0);
  const GameObject& start = *scene.scannerPos[0];
  const GameObject& end = *scene.scannerPos[1];
  const GameObject& rest = *scene.scannerPos[2];
  GameObject& item = *s.cart().itemsInCart.front();
  const SoundManager& sounds = *SoundManager::instance;
  const auto* cover =
      s.engine().FindObjectOfType<FadeScreen>()->gameObject().GetComponent<engine::Image>();

  scene.TapToPayBill();
  // No frame runs between the direct call and this reading, so the waits count from the payment
  // itself.
  const double paid = s.engine().time().time;
  EXPECT_TRUE(sounds.coinsConsumed_sound->isPlaying());
  EXPECT_EQ(item.parent(), scene.tapToPayButton.get()) << "the first item moves at once";

  // Each moment is taken the first frame its condition holds.
  struct Moment {
    double expected;
    std::function<bool()> holds;
    // A condition that never holds leaves -1, far outside the tolerance of every expected time, so
    // its check fails.
    double seen = -1;
  };
  bool reachedEnd = false;  // the start and rest markers are also passed before the scan
  std::map<std::string, Moment> moments;
  moments["item on the belt"] = {0.5, [&] { return At(item, *scene.conveyerBeltPositions[0]); }};
  moments["scanner at the start"] = {2.5, [&] { return At(scanner, start); }};
  moments["beam on"] = {2.5, [&] { return beam.activeSelf(); }};
  // Off as the scan ends and the scanner goes back to rest.
  moments["beam off"] = {6.7, [&] { return reachedEnd && !beam.activeSelf(); }};
  moments["scanner at the end"] = {4.5, [&] { return At(scanner, end); }};
  moments["scanner back at the start"] = {6.5, [&] { return reachedEnd && At(scanner, start); }};
  moments["All Set"] = {6.7, [&] { return s.MachineText() == "All Set"; }};
  moments["particle sound"] = {6.7, [&] { return AnyPlaying(sounds.list_particle_sounds); }};
  moments["Good Luck!"] = {6.8, [&] { return s.MachineText() == "Good Luck!"; }};
  moments["fade begins"] = {7.4, [&] { return cover->enabled() && cover->color.a > 0; }};
  moments["scanner at rest"] = {7.7, [&] { return reachedEnd && At(scanner, rest); }};
  moments["loading screen"] = {8.4, [&] { return s.Shown(names::kLoading); }};
  moments["end event"] = {8.4, [&] { return s.events().back() == "ShoppingScene_End"; }};
  // Continues 0.6 s past the last expected moment, 8.4 s, so a slightly late step still gets a
  // time.
  while (s.engine().time().time < paid + 9) {
    s.host().Frame();
    // Set before the conditions are checked and never cleared. Without it, the scanner's first
    // stop at the start, at 2.5 s, would be recorded as its return, due at 6.5 s.
    reachedEnd = reachedEnd || At(scanner, end);
    for (auto& [name, moment] : moments) {
      if (moment.seen < 0 && moment.holds()) moment.seen = s.engine().time().time - paid;
    }
  }
  for (const auto& [name, moment] : moments) {
    // A step due at 2.5 s passes from about 2.48 to 2.52 s.
    EXPECT_NEAR(moment.seen, moment.expected, 0.02) << name;
  }
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

}  // namespace
