/*
 * Lets the autoplay player shop on its own and checks what it bought, what it paid and whether it
 * got to the dough scene. The Autoplay helper steps the player and the frames by turns and notes
 * the cart while the shop is still loaded. The tests then vary the saved cash and progress,
 * carrying the saved values of one visit over to the next where needed. The last test runs the
 * whole simulator from a preferences file and reads its printed output instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/sim/autoplay/player.h"
#include "app/sim/simulator.h"
#include "tests/app/sim/sim_run.h"
#include "tests/pizza/shop/shop_host.h"
#include "tests/platform/scratch.h"

namespace sim::autoplay {
// Declared here by hand so the tests can call the scene player directly; name, namespace and
// parameter have to match its definition or the link fails.
bool PlayGroceryShop(Player& player);
}

namespace {

using shop_test::LaterVisit;
using shop_test::ShopHost;
namespace names = shop::names;

// What one visit came to. The purchase figures are those of the last frame in which the shop was
// still loaded.
struct Visit {
  bool reachedDough = false;
  size_t bought = 0;
  int bill = 0;
  bool refused = false;  // the not-enough-cash dialog came up
};

// Lets the shop's scene player play the visit, as the simulator's autoplay does.
Visit Autoplay(ShopHost& s) {
  sim::AutoplayOptions options;
  options.mode = sim::AutoplayOptions::Mode::kPizza;
  sim::autoplay::Player player(s.host(), options);
  player.SceneLoaded();
  Visit visit;
  const double until = s.engine().time().time + 60;
  while (s.engine().sceneName() == names::kScene && s.engine().time().time < until) {
    if (!sim::autoplay::PlayGroceryShop(player)) s.host().Frame();
    // The step above may have changed the scene, and the cart goes with the shop. Leaving here
    // keeps the values read one step earlier.
    if (s.engine().sceneName() != names::kScene) break;
    visit.bought = s.cart().itemsInCart.size();
    visit.bill = s.cart().cartItemPrice;
    // Once true it stays true, since the dialog may be closed again before the visit ends.
    visit.refused = visit.refused || s.Shown(names::kNoCashDialog);
  }
  visit.reachedDough = s.engine().sceneName() == names::kNextScene;
  return visit;
}

TEST(ShopAutoplay, PlaysTheTutorialFirstAndPaysRealCashOnTheNextVisit) {
  engine::PreferenceValues saved;
  {
    // The inner scope ends the first host before the second is built; its preferences are copied
    // out just before that, as a restarted game would find them.
    ShopHost s;
    const Visit first = Autoplay(s);
    EXPECT_TRUE(first.reachedDough);
    EXPECT_EQ(first.bought, 1u) << "the free cheese";
    EXPECT_EQ(first.bill, 0);
    EXPECT_EQ(s.Pref(prefs::kTutCount), 1);
    EXPECT_EQ(s.Pref(prefs::kShopTut1), 4);
    // The fallback of -1 tells a missing entry from a real amount: the free visit must leave 200
    // saved.
    EXPECT_EQ(s.Pref(prefs::kAvailableDollars, -1), 200);
    EXPECT_TRUE(s.errors().empty()) << s.errors().front();
    for (const auto& [key, value] : s.host().preferences().All())
      saved[key] = value;
  }
  ShopHost s(saved);
  const Visit second = Autoplay(s);
  EXPECT_TRUE(second.reachedDough);
  EXPECT_EQ(second.bought, 3u);
  EXPECT_GT(second.bill, 0);
  EXPECT_EQ(s.Pref(prefs::kTutCount), 2);
  EXPECT_EQ(s.Cash(), 200 - second.bill);
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

TEST(ShopAutoplay, BuysOnlyWhatTheCashCovers) {
  // 7 dollars cover one item at 5 and leave 2, too little for another. The player has to stop by
  // itself, without running into the not-enough-cash dialog.
  ShopHost s(LaterVisit(7));
  const Visit visit = Autoplay(s);
  EXPECT_TRUE(visit.reachedDough);
  EXPECT_EQ(visit.bought, 1u);
  EXPECT_EQ(visit.bill, 5);
  EXPECT_FALSE(visit.refused);
  EXPECT_EQ(s.Cash(), 2);
}

TEST(ShopAutoplay, WithCashForNothingGoesOnThroughTheCheckoutWithAnEmptyCart) {
  // One dollar below the cheapest price of 5.
  ShopHost s(LaterVisit(4));
  const Visit visit = Autoplay(s);
  EXPECT_TRUE(visit.reachedDough);
  EXPECT_EQ(visit.bought, 0u);
  EXPECT_EQ(s.Cash(), 4);
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

// `kitchen-sim --prefs DIR --autoplay pizza` from a DIR whose saved "available_dollars" is 4
// plays from launch through the shop into the dough scene: on a first visit (the tutorial's
// cheese is free) and on a later one (nothing can be bought, the empty cart goes through).
TEST(ShopAutoplay, TheSimulatorFromFourDollarsLeavesTheShopForTheDough) {
  struct Case {
    const char* name;
    const char* prefs;
  };
  const Case cases[] = {
      {"never played", R"({"available_dollars": 4})"},
      {"been to the shop before",
       R"({"PrivacyPolicy": 1, "available_dollars": 4, "shopTut_1": 4, "tutCount": 1})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test_support::ScratchDirectory dir;
    std::ofstream(dir.path() / "prefs.json") << c.prefs;
    std::istringstream in;
    std::ostringstream out, err;
    const int status = sim::RunSimulator(
        {"--prefs", dir.path().string(), "--autoplay", "pizza", "--scenes", "--print-prefs"},
        {in, out, err});
    EXPECT_EQ(status, 0) << err.str();
    const std::string story = out.str();
    const size_t shop = story.find(R"("scene":"3GroceryShop")");
    ASSERT_NE(shop, std::string::npos) << story;
    // The search starts at the shop's entry, so the dough scene has to come after it in the
    // output.
    EXPECT_NE(story.find(R"("scene":"5DoughMaking")", shop), std::string::npos) << story;
    // Nothing spent in the shop; the eating then pays 15 to 49.
    const size_t cash = story.find(R"({"key":"available_dollars","value":)");
    ASSERT_NE(cash, std::string::npos) << story;
    // 35 is the length of the text searched for above, so the number starts right there; stoi
    // stops at the first character that is not a digit.
    const int dollars = std::stoi(story.substr(cash + 35));
    // 4 kept from the start plus 15 to 49 gives 19 to 53.
    EXPECT_GE(dollars, 4 + 15) << story;
    EXPECT_LE(dollars, 4 + 49) << story;
    EXPECT_TRUE(sim::test::SimResult::WithoutEatingMark(err.str()).empty()) << err.str();
  }
}

}  // namespace
