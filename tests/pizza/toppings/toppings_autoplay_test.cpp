/*
 * Plays the toppings scene from start to finish with the autoplay player, for three pizzas. The
 * player is stepped until the scene changes or 90 seconds of game time pass, and then the
 * destination, the recorded topping flags and the error log are checked.
 */
#include <gtest/gtest.h>

#include "app/sim/autoplay/player.h"
#include "tests/pizza/toppings/toppings_host.h"

namespace {

using toppings_test::ToppingsHost;
namespace names = toppings::names;

// The scene's player pours, grates, puts on every topping of the pizza and presses Next.
TEST(ToppingsAutoplay, PutsOnEveryOfferedToppingAndGoesOnToTheBaking) {
  for (int pizza : {0, 5, 7}) {
    SCOPED_TRACE("pizza " + std::to_string(pizza));
    ToppingsHost t(pizza, pizza % 5);
    sim::AutoplayOptions options;
    options.mode = sim::AutoplayOptions::Mode::kPizza;
    sim::autoplay::Player player(t.host(), options);
    player.SceneLoaded();
    const double until = t.Now() + 90;
    while (t.engine().sceneName() == names::kScene && t.Now() < until) {
      // When PlayToppings returns false the loop runs a frame itself, so the clock moves on and
      // the 90-second limit can be reached.
      if (!sim::autoplay::PlayToppings(player)) t.host().Frame();
    }
    EXPECT_EQ(t.engine().sceneName(), names::kNextScene);
    for (int i = 0; i < topping_rows::kToppingCount; ++i) {
      const topping_rows::ToppingRow& row = topping_rows::kToppings[static_cast<size_t>(i)];
      if (topping_rows::Baked(row) && row.pizzas.Has(pizza)) {
        EXPECT_TRUE(topping_rows::Added(GameManager::Instance(), i)) << row.name;
      }
    }
    EXPECT_TRUE(t.errors().empty()) << t.errors().front();
  }
}

}  // namespace
