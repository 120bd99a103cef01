#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/flow/fade_screen.h"
#include "core/sound/sound_manager.h"
#include "pizza/shop/shop.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tests/pizza/shop/shop_host.h"

namespace {

using shop_test::Box;
using shop_test::LaterVisit;
using shop_test::ShopHost;
namespace names = shop::names;
using engine::GameObject;
using engine::Vec2;

std::set<const engine::AudioSource*> Playing(ShopHost& s) {
  std::set<const engine::AudioSource*> playing;
  for (const engine::AudioSource* source : s.engine().FindObjectsOfType<engine::AudioSource>()) {
    if (source->isPlaying()) playing.insert(source);
  }
  return playing;
}

// A sound that was not playing before the finger went down plays at the press or at the release.
bool PressSounds(ShopHost& s, const GameObject& button) {
  const auto before = Playing(s);
  const auto started = [&] {
    const auto now = Playing(s);
    return std::any_of(now.begin(), now.end(), [&](auto* source) { return !before.count(source); });
  };
  EXPECT_EQ(engine::Input::HitTest(s.engine(), s.host().ScreenPointOf(button)), &button)
      << "a finger reaches " << button.name();
  s.host().Press(button);
  s.host().Frame();
  bool sounded = started();
  s.host().Release();
  s.host().Frame();
  return sounded || started();
}

// Every button of the shop answers a press with a sound, in each of the states it can be pressed
// in. The cases name every button the scene has.
TEST(ShopButtons, EveryButtonOfTheShopPlaysASoundWhenPressed) {
  struct Case {
    const char* button;
    const char* state;
    int cash;
    std::function<void(ShopHost&)> reach;
  };
  const auto shelfAt = [](float value) {
    return [value](ShopHost& s) { s.scene()._scrollBar->SetValue(value); };
  };
  const Case cases[] = {
      {names::kHome, "shopping", 200, [](ShopHost&) {}},
      {"SettingsButton", "shopping", 200, [](ShopHost&) {}},
      {names::kCheckout, "with an empty cart", 200, [](ShopHost&) {}},
      {names::kCheckout, "with an item in the cart", 200,
       [](ShopHost& s) { s.CarryToCart("Onion"); }},
      {names::kCheckout, "with cash for nothing", 4, [](ShopHost&) {}},
      {names::kNoItemsOk, "the empty-cart dialog open", 200,
       [](ShopHost& s) { s.Tap(names::kCheckout); }},
      {names::kNoCashClose, "the not-enough-cash dialog open", 4,
       [](ShopHost& s) { s.CarryToCart("Onion"); }},
      {names::kLeftArrow, "where it leads", 200, shelfAt(0.5f)},
      {names::kLeftArrow, "at the left end", 200, shelfAt(0)},
      {names::kRightArrow, "where it leads", 200, shelfAt(0.5f)},
      {names::kRightArrow, "at the right end", 200, shelfAt(1)},
  };
  std::set<std::string> pressed;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + ", " + c.state);
    ShopHost s(LaterVisit(c.cash));
    s.OpenShelf();
    c.reach(s);
    s.RunFor(1.2);  // dialogs have popped open and earlier sounds have ended
    EXPECT_TRUE(PressSounds(s, s.Find(c.button)));
    pressed.insert(c.button);
    EXPECT_TRUE(s.errors().empty()) << s.errors().front();
  }
  // The in-game menu's and the parents' gate's own buttons are theirs to test (tests/core/menu,
  // tests/core/gate).
  ShopHost s(LaterVisit());
  const engine::GameObject& menu = s.Find("MenuCanvas");
  const engine::GameObject& gate = s.Find("ParentsGate");
  for (const engine::Button* button : s.engine().FindObjectsOfType<engine::Button>(true)) {
    const engine::GameObject& object = button->gameObject();
    if ((object.IsChildOf(menu) && object.name() != "SettingsButton") || object.IsChildOf(gate))
      continue;
    EXPECT_TRUE(pressed.count(button->gameObject().name()))
        << "no case presses '" << button->gameObject().name() << "'";
  }
}

// Home keeps its 2.5 s wait for the main menu, but the press answers at once: a click, the
// screen begins to fade, and nothing else can be touched meanwhile.
TEST(ShopHome, APressAnswersAtOnceAndTheMainMenuFollows2_5SecondsLater) {
  ShopHost s(LaterVisit());
  s.RunPastIntro();
  const auto* cover =
      s.engine().FindObjectOfType<FadeScreen>()->gameObject().GetComponent<engine::Image>();
  const SoundManager& sounds = *SoundManager::instance;
  s.Tap(names::kHome);
  EXPECT_TRUE(std::any_of(sounds.list_click_sounds.begin(), sounds.list_click_sounds.end(),
                          [](const auto& c) { return c->isPlaying(); }));
  EXPECT_TRUE(cover->enabled());
  EXPECT_TRUE(s.engine().tweens().IsTweening(cover->gameObject())) << "the fade to black has begun";
  s.host().Frame();
  EXPECT_GT(cover->color.a, 0) << "and shows";
  EXPECT_TRUE(s.Shown(names::kInputBlocker));
  s.RunFor(1.5);
  EXPECT_NEAR(cover->color.a, 1, 0.02f) << "black before the scene goes";
  s.Tap(names::kHome);  // a second press changes nothing
  s.RunFor(0.8);
  EXPECT_EQ(s.engine().sceneName(), names::kScene);
  s.RunFor(0.2);
  EXPECT_EQ(s.engine().sceneName(), "1MainMenu");
}

// The empty-cart and the not-enough-cash dialogs close with the same control: the same picture
// at the same place on the screen, the same size, a finger-sized target.
TEST(ShopDialogs, BothCloseWithTheSameControlInTheSamePlace) {
  struct Seen {
    std::string picture;
    Box box, hit, card;
  };
  // One shop at a time: the shop's counter is one per process.
  const auto open = [](int cash, const std::function<void(ShopHost&)>& opening, const char* dialog,
                       const char* button) {
    ShopHost s(LaterVisit(cash));
    s.OpenShelf();
    opening(s);
    s.RunFor(1.2);  // popped open
    const GameObject& control = s.Find(button);
    EXPECT_TRUE(control.activeInHierarchy()) << button;
    return Seen{control.GetComponent<engine::Image>()->picture, s.ScreenBox(control),
                s.ScreenBox(control, /*hitBox=*/true), s.ScreenBox(s.Find(dialog))};
  };
  const Seen ok = open(
      200, [](ShopHost& s) { s.Tap(names::kCheckout); }, "Canvas/NoItemsDialogue/Panel",
      names::kNoItemsOk);
  const Seen close = open(
      4, [](ShopHost& s) { s.CarryToCart("Onion"); }, names::kNoCashDialog, names::kNoCashClose);
  EXPECT_EQ(ok.picture, close.picture);
  for (const auto& [a, b] : {std::pair{ok.box.min, close.box.min}, {ok.box.max, close.box.max}}) {
    EXPECT_NEAR(a.x, b.x, 0.5f);
    EXPECT_NEAR(a.y, b.y, 0.5f);
  }
  for (const Seen& seen : {ok, close}) {
    EXPECT_GE(std::min(seen.hit.max.x - seen.hit.min.x, seen.hit.max.y - seen.hit.min.y),
              160 - 0.5f);
    EXPECT_TRUE(seen.card.min.x <= seen.hit.min.x && seen.hit.max.x <= seen.card.max.x &&
                seen.card.min.y <= seen.hit.min.y && seen.hit.max.y <= seen.card.max.y)
        << "the target lies on its card";
  }
}

// A bought item rests in the basket with most of itself above the basket's front: the cart's
// front panel (shop_cart_front.svg) rises 80 design pixels above the cart's centre.
TEST(ShopCart, BoughtGoodsRestVisiblyInTheBasket) {
  constexpr float kRimAboveCentre = 80;
  ShopHost s(LaterVisit());
  s.OpenShelf();
  const GameObject& cart = s.Find(names::kCart);
  const float rim = s.engine().WorldToScreenPoint(cart.TransformPoint({0, kRimAboveCentre, 0})).y;
  const Box basket = s.ScreenBox(cart);
  const auto shows = [&](const GameObject& item) {
    const Box box = s.ScreenBox(item);
    EXPECT_GE(box.min.x, basket.min.x);
    EXPECT_LE(box.max.x, basket.max.x);
    EXPECT_LE(box.max.y, 1080);
    return (box.max.y - rim) / (box.max.y - box.min.y);
  };
  for (const char* item : {"Onion", "Cheese", "Salt", "Oil", "Yeast", "Pepperoni"}) {
    SCOPED_TRACE(item);
    s.CarryToCart(item);
    s.RunFor(0.6);
    const GameObject& bought = *s.cart().itemsInCart.back();
    EXPECT_EQ(bought.localScale, Cart::kInCartScale);
    EXPECT_GE(shows(bought), 0.7f) << "of the item shows above the basket's front";
  }
  // Wherever chance puts it.
  for (const auto& place : s.cart().randomPositions) {
    GameObject& item = *s.cart().itemsInCart.front();
    item.SetPosition(place->position());
    EXPECT_GE(shows(item), 0.7f) << place->name();
  }
}

// The pay hand taps the checkout counter, never covers "Tap to pay!" and stays whole on the
// screen all along its slide.
TEST(ShopHints, ThePayHandPointsAtTheCounterClearOfItsLabelAndOnScreen) {
  ShopHost s;
  s.PlayTutorialTo(4);
  const GameObject& hand = s.Find(names::kPayHint);
  ASSERT_TRUE(hand.activeInHierarchy());
  const Box label = s.ScreenBox(s.Find(names::kTapToPay));
  const Box counter = s.ScreenBox(s.Find(names::kCheckout));
  bool touchedCounter = false;
  for (int frame = 0; frame < 180; ++frame) {
    s.host().Frame();
    const Box box = s.ScreenBox(hand);
    ASSERT_FALSE(box.Overlaps(label)) << "frame " << frame;
    ASSERT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= 1920 && box.max.y <= 1080)
        << "frame " << frame << ": " << box.min.x << "," << box.min.y << " " << box.max.x << ","
        << box.max.y;
    const engine::Vec3 at = s.engine().WorldToScreenPoint(hand.position());
    touchedCounter = touchedCounter || (at.x > counter.min.x && at.x < counter.max.x &&
                                        at.y > counter.min.y && at.y < counter.max.y);
  }
  EXPECT_TRUE(touchedCounter) << "the fingertip reaches the counter";
}

}  // namespace
