#include <gtest/gtest.h>

#include <climits>

#include "platform/input/touch_area.h"
#include "tests/pizza/shop/shop_host.h"

namespace {

using shop_test::ShopHost;
namespace names = shop::names;

bool Takeable(ShopHost& s, const std::string& item) {
  const ShopingItem& i = s.ItemOf(item);
  return i.is_dragable && i.gameObject().GetComponent<engine::TouchArea>()->enabled();
}

int TakeableCount(ShopHost& s) {
  int count = 0;
  for (const auto& item : s.scene().shopingItems)
    count += item && Takeable(s, item->gameObject().name());
  return count;
}

TEST(ShopTutorial, TheFirstVisitGoesThroughItsFiveStepsAndLeavesForTheDough) {
  ShopHost s;
  // 0: counted, blocked while the shelf slides in, every item locked.
  EXPECT_EQ(s.Pref(prefs::kTutCount), 1);
  EXPECT_EQ(s.Pref(prefs::kShopTut1), 0);
  EXPECT_TRUE(s.Shown(names::kInputBlocker));
  EXPECT_EQ(s.scene().shopingItems.size(), 10u);
  EXPECT_EQ(TakeableCount(s), 0);
  EXPECT_EQ(s.events(), std::vector<std::string>{"ShoppingScene_Start"});
  EXPECT_EQ(s.Find("CheesePriceLabel").GetComponent<engine::Text>()->text, "Free");

  // 1: the scroll hand and the cheese spot; the shelf scrolls, the items stay locked.
  s.RunPastIntro();
  EXPECT_EQ(s.Pref(prefs::kShopTut1), 1);
  EXPECT_TRUE(s.Shown(names::kScrollHint));
  EXPECT_TRUE(s.Shown(names::kCheeseSpot));
  EXPECT_FALSE(s.Shown(names::kInputBlocker));
  EXPECT_TRUE(s.scene()._scrollRect->enabled());
  EXPECT_EQ(TakeableCount(s), 0);

  // 2: the cart reaches the cheese; the shelf stops with the cheese beside the cart.
  s.SwipeShelf();
  s.RunFor(1);  // the shelf rolls on after the swipe
  EXPECT_EQ(s.Pref(prefs::kShopTut1), 2);
  EXPECT_FLOAT_EQ(s.ScrollValue(), ShopingScene::kCheeseBesideCart);
  EXPECT_FALSE(s.scene()._scrollRect->enabled());
  EXPECT_FALSE(s.Shown(names::kScrollHint));
  EXPECT_TRUE(s.Shown(names::kCheeseHint));
  EXPECT_TRUE(Takeable(s, "Cheese"));
  EXPECT_EQ(TakeableCount(s), 1) << "only the cheese";

  // 3: the cheese in the cart, free; the shelf slides to the checkout end by itself.
  s.CarryToCart("Cheese");
  EXPECT_EQ(s.Pref(prefs::kShopTut1), 3);
  ASSERT_EQ(s.cart().itemsInCart.size(), 1u);
  EXPECT_EQ(s.MachineText(), "$ 0");
  EXPECT_EQ(s.Pref(prefs::kAvailableDollars, -1), 200);
  EXPECT_FALSE(Takeable(s, "Cheese"));
  EXPECT_FALSE(s.Shown(names::kCheeseHint));
  EXPECT_TRUE(s.Shown(names::kInputBlocker));
  EXPECT_TRUE(s.Shown("TapToPay"));

  // 4: at the end of the shelf, the hand points at the checkout.
  s.RunFor(2.6);
  EXPECT_EQ(s.Pref(prefs::kShopTut1), 4);
  EXPECT_TRUE(s.Shown(names::kPayHint));
  EXPECT_FALSE(s.Shown(names::kInputBlocker));
  EXPECT_NEAR(s.scene().scrollContent->position().x, s.scene().scrollContentEndPos->position().x,
              1e-4);

  s.Tap(names::kCheckout);
  EXPECT_FALSE(s.Shown(names::kPayHint));
  EXPECT_FALSE(s.scene().is_allowed_to_add_items);
  // Conveyor, scanner, "All Set", "Good Luck!", then the fade and the loading screen.
  s.RunFor(8.3);
  EXPECT_EQ(s.MachineText(), "Good Luck!");
  EXPECT_FALSE(s.Shown(names::kLoading));
  s.RunFor(0.2);
  EXPECT_TRUE(s.Shown(names::kLoading));
  EXPECT_EQ(s.events(), (std::vector<std::string>{"ShoppingScene_Start", "ShoppingScene_End"}));
  ASSERT_TRUE(s.RunUntilLeft(7));
  EXPECT_EQ(s.Pref(prefs::kTutCount), 1);
  EXPECT_EQ(s.Pref(prefs::kShopTut1), 4);
  EXPECT_EQ(s.Pref(prefs::kAvailableDollars, -1), 200);
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

TEST(ShopTutorial, TheCheeseSpotFiresOnceHoweverOftenTheCartPassesIt) {
  ShopHost s;
  s.PlayTutorialTo(4);
  EXPECT_FALSE(s.Find(names::kCheeseSpot).GetComponent<engine::TouchArea>()->enabled());
  // The shelf is frozen for fingers and arrows; only code rolls it back past the cart and
  // forward again.
  for (float value : {0.0f, 1.0f}) {
    s.scene()._scrollRect->SetHorizontalNormalizedPosition(value);
    s.RunFor(0.5);
  }
  EXPECT_EQ(s.Pref(prefs::kShopTut1), 4);
  EXPECT_FALSE(s.Shown(names::kCheeseHint));
  EXPECT_FLOAT_EQ(s.ScrollValue(), 1) << "the shelf was not stopped at the cheese again";
}

// Whoever has been here before shops freely once the shelf has been scrolled: no cheese spot and
// no free cheese, even when the first visit was left half-way.
TEST(ShopLaterVisit, OpensTheShelfOnTheFirstScrollAndCharges) {
  struct Case {
    const char* name;
    int tutCount, step;
    int countAfter;
  };
  const Case cases[] = {
      {"after the tutorial", 1, 4, 2},
      {"left at the cheese step", 1, 2, 2},
      {"left with the cheese in the cart", 1, 3, 2},
      {"a count at the top of its range stays there", INT_MAX, 4, INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopHost s(
        {{std::string(prefs::kTutCount), c.tutCount}, {std::string(prefs::kShopTut1), c.step}});
    EXPECT_EQ(s.Pref(prefs::kTutCount), c.countAfter);
    EXPECT_EQ(s.Find("CheesePriceLabel").GetComponent<engine::Text>()->text, "$ 10");
    s.RunFor(2.6);
    EXPECT_EQ(s.Pref(prefs::kShopTut1), 1) << "written back at the end of the intro";
    EXPECT_FALSE(s.Shown(names::kScrollHint)) << "the hint comes half a second later";
    s.RunFor(0.5);
    EXPECT_TRUE(s.Shown(names::kScrollHint));
    EXPECT_FALSE(s.Shown(names::kCheeseSpot));
    EXPECT_FALSE(s.Shown(names::kInputBlocker));
    EXPECT_EQ(TakeableCount(s), 0) << "locked until the shelf is scrolled";

    s.SwipeShelf();
    EXPECT_FALSE(s.Shown(names::kScrollHint));
    EXPECT_EQ(TakeableCount(s), 10);
    s.RunFor(2);
    s.CarryToCart("Cheese");
    s.RunFor(0.6);  // the copy has landed in the cart, the shelf's cheese is back
    ASSERT_EQ(s.cart().itemsInCart.size(), 1u);
    EXPECT_EQ(s.cart().itemsInCart[0]->GetComponent<ShopingItem>()->price, 10) << "not free";
    EXPECT_EQ(s.Cash(), 190);
    EXPECT_EQ(s.MachineText(), "$ 10");
    EXPECT_EQ(s.Pref(prefs::kShopTut1), 1);
    EXPECT_TRUE(s.scene()._scrollRect->enabled()) << "free again once the item is let go";
    s.Tap(names::kCheckout);
    EXPECT_TRUE(s.RunUntilLeft(20));
    EXPECT_EQ(s.Cash(), 190) << "paying moves no money";
  }
}

}  // namespace
