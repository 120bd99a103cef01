#include <gtest/gtest.h>

#include "app/sim/autoplay/player.h"
#include "tests/pizza/dough/dough_host.h"

namespace {

using dough_test::DoughHost;
namespace names = dough::names;

// The scene's player plays it as the simulator's autoplay does: through the dialogue, the five
// pours and the stirring, to the next scene.
TEST(DoughAutoplay, ReadsTheDialoguePoursEverythingStirsAndReachesTheNextScene) {
  DoughHost d;
  sim::AutoplayOptions options;
  options.mode = sim::AutoplayOptions::Mode::kPizza;
  sim::autoplay::Player player(d.host(), options);
  player.SceneLoaded();
  const double until = d.Now() + 90;
  int stirs = 0;
  while (d.engine().sceneName() == names::kScene && d.Now() < until) {
    const int ticked = d.scene().tick_counter;
    if (!sim::autoplay::PlayDoughMaking(player)) d.host().Frame();
    if (d.engine().sceneName() != names::kScene) break;
    if (ticked == 5) ++stirs;
  }
  EXPECT_EQ(d.engine().sceneName(), names::kNextScene);
  EXPECT_EQ(d.game().EventCount("DoughMakingEnd"), 1);
  EXPECT_GT(stirs, 0);
  EXPECT_TRUE(d.errors().empty()) << d.errors().front();
}

}  // namespace
