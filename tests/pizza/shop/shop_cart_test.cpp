/*
 * Plays the shop scene through a simulated finger and a stepped clock, then reads back what the
 * cart, the cash, the dialogs, the sounds and the checkout belt have become. Most tests begin with
 * the shelf already open on a later visit; the one about the opening prompt builds its host
 * directly. Drops, dialogs and the belt move over time, so the waits between steps are part of
 * each test: a check placed right after a drop sees the immediate answer, one after a wait sees
 * where things settled.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tests/kit/carry.h"
#include "tests/pizza/shop/shop_host.h"

namespace {

using shop_test::LaterVisit;
using shop_test::ShopHost;
namespace names = shop::names;
using engine::GameObject;

// A later visit with the shelf open; the five-dollar goods Onion, CornFlour, Yeast and Salt are
// on screen after the opening swipe.
struct OpenShop {
  ShopHost s;
  // The intro and the first swipe are over once this returns, so a test can carry goods at once.
  // Without an argument the purse holds the starting dollars, which the sums below take as 200.
  explicit OpenShop(int cash = prefs::kStartingDollars) : s(LaterVisit(cash)) { s.OpenShelf(); }
  // Carries the item onto the cart and waits for the shelf item to land back in its place.
  void Buy(const std::string& item) {
    s.CarryToCart(item);
    s.RunFor(0.6);
  }
};

bool Showing(ShopHost& s, std::string_view path) {
  return s.Shown(path);
}

// Null entries are skipped, and an empty group counts as silent.
bool AnyPlaying(const sound::Sources& group) {
  return std::any_of(group.begin(), group.end(),
                     [](const auto& source) { return source && source->isPlaying(); });
}

TEST(ShopCash, ItemsCostTheirPriceUntilTheCashRunsShort) {
  // Exactly one item's price, so the first purchase must succeed at cash equal to price and the
  // second must be refused.
  OpenShop shop(5);
  ShopHost& s = shop.s;
  // A world position, compared exactly later on; that works because this test does not scroll the
  // shelf after reading it.
  const engine::Vec3 onShelf = s.Item("Yeast").position();

  // Let go just beside the cart (the two areas 20 pixels apart): back to the shelf, nothing
  // bought.
  const engine::Vec2 cart = s.host().ScreenPointOf(s.Find(names::kCart));
  kit::Carry(s.host(), s.Item("Yeast"), cart + engine::Vec2{320, 0});
  s.RunFor(0.6);
  EXPECT_TRUE(s.cart().itemsInCart.empty());
  EXPECT_EQ(s.Cash(), 5);
  EXPECT_EQ(s.Item("Yeast").position(), onShelf);

  // Over the cart, then off it again before letting go: nothing bought either.
  kit::CarryAlong(s.host(), s.Item("Yeast"), {cart, cart + engine::Vec2{320, 0}}, 10);
  s.RunFor(0.6);
  EXPECT_TRUE(s.cart().itemsInCart.empty());
  EXPECT_EQ(s.Cash(), 5);
  EXPECT_EQ(s.Item("Yeast").position(), onShelf);

  // 5 - 5 leaves 0: the purse label and the card machine must both follow the purchase.
  shop.Buy("Onion");
  EXPECT_EQ(s.cart().itemsInCart.size(), 1u);
  EXPECT_EQ(s.Cash(), 0);
  EXPECT_EQ(s.Find(names::kCashAmount).GetComponent<engine::Text>()->text, "0");
  EXPECT_EQ(s.MachineText(), "$ 5");
  EXPECT_TRUE(Showing(s, "TapToPay"));

  // Carried without the wait in Buy, because the dialog has to be there as soon as the item is let
  // go. The second that follows covers both the hop back and the dialog's growth.
  s.CarryToCart("Yeast");
  EXPECT_TRUE(Showing(s, names::kDialogues));
  EXPECT_TRUE(Showing(s, names::kNoCashDialog));
  EXPECT_EQ(s.cart().itemsInCart.size(), 1u) << "refused";
  EXPECT_EQ(s.Cash(), 0);
  EXPECT_EQ(s.MachineText(), "$ 5");
  s.RunFor(1);
  EXPECT_EQ(s.Item("Yeast").position(), onShelf) << "back on the shelf";
  EXPECT_EQ(s.Find(names::kNoCashDialog).localScale, engine::Vec3::One()) << "popped open";

  s.Tap(names::kNoCashClose);
  s.RunFor(1.1);
  EXPECT_FALSE(Showing(s, names::kDialogues));
  EXPECT_FALSE(s.Find(names::kNoCashDialog).activeSelf());
  // A closed dialog is left shrunk to 0.3, not at the full size it had while open.
  EXPECT_EQ(s.Find(names::kNoCashDialog).localScale, (engine::Vec3{0.3f, 0.3f, 1}));
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

// The cash is saved, and items can be bought again and again: a child can run out. With less cash
// than every price and an empty cart, the checkout goes through as the tutorial's free visit
// does, and the "Tap to pay!" prompt shows the way there from the start. Otherwise an empty cart
// still opens its dialog.
TEST(ShopCash, AChildWithCashForNothingStillGoesOnThroughTheCheckout) {
  struct Case {
    const char* name;
    engine::PreferenceValues saved;
    bool promptAtOpen;
    bool goesThrough;  // an empty cart at the checkout
  };
  // 4 and 5 sit on either side of the lowest price. The last row saves no tutorial progress, so it
  // is a first visit: its cash is 0, yet the free cheese keeps the prompt hidden and the empty
  // cart from going through.
  const Case cases[] = {
      {"four dollars, every price five or more", LaterVisit(4), true, true},
      {"nothing at all", LaterVisit(0), true, true},
      {"five dollars buy an onion", LaterVisit(5), false, false},
      {"the tutorial's cheese is free whatever the cash",
       {{std::string(prefs::kAvailableDollars), 0}},
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopHost s(c.saved);
    // Stops short of the swipe, since the prompt must be right before the shelf is first touched.
    s.RunPastIntro();
    EXPECT_EQ(s.Shown(names::kTapToPay), c.promptAtOpen);
    s.SwipeShelf();
    s.RunFor(2);
    const int cash = s.Cash();
    s.Tap(names::kCheckout);
    EXPECT_EQ(s.Shown(names::kNoItemsDialog), !c.goesThrough);
    // The flag turning false is the sign that the checkout has really begun.
    EXPECT_EQ(!s.scene().is_allowed_to_add_items, c.goesThrough);
    if (!c.goesThrough) continue;
    EXPECT_TRUE(s.RunUntilLeft());
    EXPECT_EQ(s.Cash(), cash) << "nothing bought, nothing paid";
    EXPECT_TRUE(s.errors().empty()) << s.errors().front();
  }
}

TEST(ShopSounds, APickUpAlwaysSoundsAndADropOnlyWhenTheItemIsBought) {
  struct Case {
    const char* name;
    int cash;
    engine::Vec2 besideCart;  // where the item is let go, from the cart's centre
    bool bought;
  };
  const Case cases[] = {
      {"bought", 200, {0, 0}, true},
      {"let go beside the cart", 200, {320, 0}, false},
      {"the cash is short", 4, {0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenShop shop(c.cash);
    ShopHost& s = shop.s;
    const SoundManager& sounds = *SoundManager::instance;
    // A press and release without a move: the pick-up sounds whatever the cash. The wait then lets
    // the item settle before it is carried again.
    s.host().Press(s.Item("Salt"));
    s.host().Frame();
    EXPECT_TRUE(AnyPlaying(sounds.list_pickup_sounds));
    s.host().Release();
    s.RunFor(0.6);

    const engine::Vec2 cart = s.host().ScreenPointOf(s.Find(names::kCart));
    kit::Carry(s.host(), s.Item("Salt"), cart + c.besideCart);
    // Read straight after the drop, with no wait in between.
    EXPECT_EQ(AnyPlaying(sounds.list_apply_sounds), c.bought);
    EXPECT_EQ(s.cart().itemsInCart.size(), c.bought ? 1u : 0u);
  }
}

TEST(ShopCart, EachDropOfTheSameItemPutsAnotherCopyInTheCart) {
  OpenShop shop;
  for (int i = 0; i < 3; ++i)
    shop.Buy("Salt");
  ShopHost& s = shop.s;
  const auto& items = s.cart().itemsInCart;
  ASSERT_EQ(items.size(), 3u);
  for (const auto& item : items) {
    ASSERT_TRUE(item);
    // Each copy hangs under the cart, is distinct from the shelf's own item and can no longer be
    // dragged.
    EXPECT_EQ(item->parent(), &s.Find(names::kCart));
    EXPECT_NE(item.get(), &s.Item("Salt"));
    EXPECT_FALSE(item->GetComponent<ShopingItem>()->is_dragable);
    EXPECT_EQ(item->localScale, Cart::kInCartScale);
  }
  EXPECT_NE(items[0].get(), items[1].get());
  EXPECT_NE(items[1].get(), items[2].get());
  // Three at 5 make 15, and 200 - 15 leaves 185.
  EXPECT_EQ(s.cart().cartItemPrice, 15);
  EXPECT_EQ(s.MachineText(), "$ 15");
  EXPECT_EQ(s.Cash(), 185);
}

TEST(ShopCart, AnItemLetGoWhileTheShelfRollsOnSettlesInItsOwnPlace) {
  OpenShop shop;
  ShopHost& s = shop.s;
  // Local, not world: scrolling changes the item's world position, while its place on the shelf
  // strip stays the same.
  const engine::Vec3 place = s.Item("Onion").localPosition;
  s.CarryToCart("Onion");
  // The shelf moves under the item while it hops back.
  s.host().Press(s.Find(names::kRightArrow));
  s.host().Frames(20);
  s.host().Release();
  s.RunFor(1);
  EXPECT_EQ(s.Item("Onion").localPosition, place);
  EXPECT_EQ(s.cart().itemsInCart.size(), 1u);
}

TEST(ShopCheckout, FiveItemsShareThreeBeltSlotsHalfASecondApart) {
  OpenShop shop;
  for (const char* item : {"Onion", "CornFlour", "Yeast", "Salt", "Onion"})
    shop.Buy(item);
  ShopHost& s = shop.s;
  // A copy of the list, so the five items can be followed whatever the checkout does to the cart's
  // own.
  const std::vector<engine::Ref<engine::GameObject>> items = s.cart().itemsInCart;
  ASSERT_EQ(items.size(), 5u);
  GameObject& counter = s.Find(names::kCheckout);

  s.Tap(names::kCheckout);
  // The clock has moved on by the time Tap returns, so one frame is taken off.
  const double paid = s.engine().time().time - s.host().frameSeconds();
  // -1 marks an item not yet seen on the counter; one that never gets there fails the timing
  // check.
  std::vector<double> movedAt(items.size(), -1);
  // The last item starts at 4 * 0.5 = 2 s, which leaves 1.5 s for it to reach its slot.
  while (s.engine().time().time < paid + 3.5) {
    for (size_t i = 0; i < items.size(); ++i) {
      // Looked at before the next frame is stepped, so an item moved during the tap itself is
      // still timed.
      if (movedAt[i] < 0 && items[i]->parent() == &counter) movedAt[i] = s.engine().time().time;
    }
    s.host().Frame();
  }
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_NEAR(movedAt[i] - paid, 0.5 * static_cast<double>(i), 0.02) << "item " << i;
  }
  const auto& slots = s.scene().conveyerBeltPositions;
  // The slot is the item's index capped at 2, so items 2, 3 and 4 end on the same spot.
  const size_t expected[] = {0, 1, 2, 2, 2};
  for (size_t i = 0; i < items.size(); ++i) {
    const engine::Vec3 at = items[i]->position(), slot = slots[expected[i]]->position();
    EXPECT_NEAR(at.x, slot.x, 1e-4) << "item " << i;
    EXPECT_NEAR(at.y, slot.y, 1e-4) << "item " << i;
  }
  EXPECT_EQ(s.scene().con_pos_counter, 2);
  EXPECT_EQ(s.Cash(), 200 - 25);
  EXPECT_TRUE(s.RunUntilLeft());
}

TEST(ShopCheckout, AnEmptyCartOpensTheDialogAndShoppingGoesOn) {
  OpenShop shop;
  ShopHost& s = shop.s;
  s.Tap(names::kCheckout);
  const SoundManager& sounds = *SoundManager::instance;
  EXPECT_TRUE(AnyPlaying(sounds.list_click_sounds));
  GameObject& dialog = s.Find(names::kNoItemsDialog);
  EXPECT_TRUE(dialog.activeSelf());
  s.RunFor(0.3);
  // The dialog overshoots to about 1.2 at 0.3 s and is back at 1 by 0.6 s.
  EXPECT_NEAR(dialog.localScale.x, 1.2f, 0.02f);
  s.RunFor(0.3);
  EXPECT_EQ(dialog.localScale, engine::Vec3::One());
  EXPECT_TRUE(s.scene().is_allowed_to_add_items);
  EXPECT_TRUE(s.Find(names::kCheckout).GetComponent<engine::Button>()->enabled());

  s.Tap(names::kNoItemsOk);
  EXPECT_FALSE(dialog.activeSelf());
  shop.Buy("Onion");
  EXPECT_EQ(s.cart().itemsInCart.size(), 1u);
  s.Tap(names::kCheckout);
  EXPECT_TRUE(s.RunUntilLeft());
}

TEST(ShopCheckout, NothingCanBeAddedOnceTheCheckoutHasBegun) {
  OpenShop shop;
  shop.Buy("Onion");
  ShopHost& s = shop.s;
  s.Tap(names::kCheckout);
  EXPECT_FALSE(s.Find(names::kCheckout).GetComponent<engine::Button>()->enabled());
  EXPECT_FALSE(s.scene()._scrollBar->enabled());

  s.CarryToCart("Yeast");
  s.RunFor(0.6);
  EXPECT_FALSE(s.Item("Yeast").GetComponent<engine::Image>()->enabled()) << "never picked up";
  // A copy made anyway is turned away by the cart.
  s.cart().ReceiveItem(s.engine().Duplicate(s.Item("Salt")));
  // The copy was handed to the cart directly, without a drag, so this tests the cart's own
  // refusal: still one onion, 5 on the bill and 200 - 5 = 195 in cash.
  EXPECT_EQ(s.cart().itemsInCart.size(), 1u);
  EXPECT_EQ(s.cart().cartItemPrice, 5);
  EXPECT_EQ(s.Cash(), 195);
  EXPECT_TRUE(s.RunUntilLeft());
}

TEST(ShopArrows, TheRightArrowWinsWhereItCanScrollAndStopsAtTheEnd) {
  OpenShop shop;
  ShopHost& s = shop.s;
  ShopingScene& scene = s.scene();
  // Halfway, so that both arrows have room to scroll.
  scene._scrollBar->SetValue(0.5f);
  scene.RightDown();
  scene.LeftDown();
  const auto& arrowSound = SoundManager::instance->cart_sound;
  EXPECT_TRUE(arrowSound->isPlaying());
  s.host().Frames(10);
  // Ten frames at 0.005 give 0.05. Were both arrows acting, they would cancel out near 0.5.
  EXPECT_NEAR(s.ScrollValue(), 0.55f, 1e-4f) << "both held: the right arrow acts every frame";
  scene.LeftUp();
  EXPECT_FALSE(arrowSound->isPlaying()) << "either arrow let go stops it";
  // The right arrow is still down although the sound has stopped, so the shelf rolls on to 1.
  s.RunFor(2);
  EXPECT_FLOAT_EQ(s.ScrollValue(), 1) << "held on at the end it does nothing more";
  const float end = scene.mainBg->position().x;
  s.host().Frames(10);
  EXPECT_EQ(scene.mainBg->position().x, end);
  scene.RightUp();
  scene.LeftDown();
  s.host().Frames(10);
  // With the right arrow up, the left one takes the same 0.05 back from 1.
  EXPECT_NEAR(s.ScrollValue(), 0.95f, 1e-4f);
  scene.LeftUp();
}

}  // namespace
