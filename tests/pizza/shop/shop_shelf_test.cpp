#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/sound/sound_manager.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tests/kit/carry.h"
#include "tests/pizza/shop/shop_host.h"

namespace {

using shop_test::Box;
using shop_test::LaterVisit;
using shop_test::ShopHost;
namespace names = shop::names;
using engine::GameObject;
using engine::Vec2;

// A finger on the scrollbar's handle, slid along the track.
void DragScrollbar(ShopHost& s, float dx) {
  const Vec2 handle = s.host().ScreenPointOf(s.Find("Canvas/ShelfScrollbar/Handle"));
  s.host().DragBetween(handle, handle + Vec2{dx, 0}, 0.5);
}

// In the tutorial, once the cart has reached the cheese, the shelf is frozen for good: neither
// arrow, nor the scrollbar, nor a finger on the shelf moves it, at step 2, at step 4 and during
// the first checkout, and the scrollbar keeps showing where it is.
TEST(ShopShelf, AFrozenShelfStaysWhereItIsWhateverArrowsScrollbarOrFingerDo) {
  struct Moment {
    const char* name;
    std::function<void(ShopHost&)> reach;
  };
  const Moment moments[] = {
      {"step 2, the cart at the cheese", [](ShopHost& s) { s.PlayTutorialTo(2); }},
      {"step 4, at the checkout end", [](ShopHost& s) { s.PlayTutorialTo(4); }},
      {"the first checkout",
       [](ShopHost& s) {
         s.PlayTutorialTo(4);
         s.Tap(names::kCheckout);
         s.RunFor(0.5);
       }},
  };
  struct Push {
    const char* name;
    std::function<void(ShopHost&)> push;
  };
  const Push pushes[] = {
      {"the left arrow held", [](ShopHost& s) { s.Hold(names::kLeftArrow, 1.5); }},
      {"the right arrow held", [](ShopHost& s) { s.Hold(names::kRightArrow, 1.5); }},
      {"the scrollbar dragged left", [](ShopHost& s) { DragScrollbar(s, -500); }},
      {"the scrollbar dragged right", [](ShopHost& s) { DragScrollbar(s, 500); }},
      {"a finger swipes the shelf", [](ShopHost& s) { s.SwipeShelf(); }},
  };
  for (const Moment& m : moments) {
    for (const Push& p : pushes) {
      SCOPED_TRACE(std::string(m.name) + ", " + p.name);
      ShopHost s;
      m.reach(s);
      const int step = s.Pref(prefs::kShopTut1);
      const float x = s.ShelfX();
      float farthest = 0;  // from where it stood, in any frame of the push
      s.host().SetAfterFrame([&] { farthest = std::max(farthest, std::abs(s.ShelfX() - x)); });
      p.push(s);
      s.RunFor(0.2);
      s.host().SetAfterFrame({});
      EXPECT_EQ(farthest, 0) << "the shelf moved";
      EXPECT_NEAR(s.ScrollValue(), s.ShelfValue(), 1e-5) << "the scrollbar shows where it is";
      EXPECT_EQ(s.Pref(prefs::kShopTut1), step);
      EXPECT_FALSE(SoundManager::instance->cart_sound->isPlaying()) << "nothing rolls";
    }
  }
}

// Frame by frame through whole visits, the scrollbar shows where the shelf is: exactly when the
// shelf stood still in the frame, and at most one frame behind a slide (the scroll view sees a
// tween's move on its next frame). The visits hold the arrows where the issue saw the shelf run
// away: through the cheese spot, and at step 4.
TEST(ShopShelf, TheScrollbarAlwaysShowsWhereTheShelfIs) {
  struct Visit {
    const char* name;
    engine::PreferenceValues saved;
    std::function<void(ShopHost&)> play;
  };
  const Visit visits[] = {
      {"the tutorial",
       {},
       [](ShopHost& s) {
         s.RunPastIntro();
         s.host().Press(s.Find(names::kRightArrow));
         for (int i = 0; i < 600 && s.Pref(prefs::kShopTut1) != 2; ++i)
           s.host().Frame();
         ASSERT_EQ(s.Pref(prefs::kShopTut1), 2) << "the right arrow reached the cheese";
         const float atCheese = s.ShelfX();
         const Vec2 cheese = s.host().ScreenPointOf(s.Item("Cheese"));
         s.RunFor(2);  // still held
         EXPECT_EQ(s.ShelfX(), atCheese) << "the shelf stopped with the cheese beside the cart";
         EXPECT_NEAR(s.ShelfValue(), ShopingScene::kCheeseBesideCart, 1e-5);
         EXPECT_EQ(s.host().ScreenPointOf(s.Item("Cheese")), cheese);
         s.host().Release();
         s.host().Frame();
         s.CarryToCart("Cheese");
         s.RunFor(2.6);
         ASSERT_EQ(s.Pref(prefs::kShopTut1), 4);
         EXPECT_NEAR(s.ScrollValue(), 1, 1e-5) << "the slide's end is shown";
         s.Hold(names::kLeftArrow, 1);
         s.Tap(names::kCheckout);
         s.Hold(names::kLeftArrow, 1);
         EXPECT_TRUE(s.RunUntilLeft());
       }},
      {"a later visit", shop_test::LaterVisit(),
       [](ShopHost& s) {
         s.OpenShelf();
         s.Hold(names::kRightArrow, 1);
         s.CarryToCart("Salt");
         s.RunFor(0.6);
         s.Hold(names::kLeftArrow, 3);
         DragScrollbar(s, 300);
         s.Tap(names::kCheckout);
         s.Hold(names::kRightArrow, 1);
         EXPECT_TRUE(s.RunUntilLeft());
       }},
  };
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.name);
    ShopHost s(v.saved);
    float last = s.ShelfValue(), worst = 0;
    int frames = 0;
    s.host().SetAfterFrame([&] {
      if (s.engine().sceneName() != names::kScene) return;
      const float now = s.ShelfValue();
      const float off = std::abs(s.ScrollValue() - now) - std::abs(now - last);
      worst = std::max(worst, off);
      last = now;
      ++frames;
    });
    v.play(s);
    s.host().SetAfterFrame({});
    EXPECT_GT(frames, 600);
    EXPECT_LT(worst, 1e-5f) << "the scrollbar strayed from the shelf";
  }
}

bool LooksOn(ShopHost& s, const char* arrow) {
  const GameObject& object = s.Find(arrow);
  const bool interactable = object.GetComponent<engine::Button>()->interactable;
  const float alpha = object.GetComponent<engine::Image>()->color.a;
  EXPECT_EQ(interactable, alpha == 1) << arrow << " looks one way and acts another";
  return interactable && alpha == 1;
}

// The arrows look off (dimmed, not interactable) where they lead nowhere; pressed there, they
// answer with a click. Where they lead, the cart rolls with a looping sound while held.
TEST(ShopShelf, TheArrowsLookOffWhereTheyLeadNowhere) {
  struct Case {
    const char* name;
    engine::PreferenceValues saved;
    std::function<void(ShopHost&)> reach;
    bool left, right;  // lit
  };
  const auto at = [](float value) {
    return [value](ShopHost& s) {
      s.OpenShelf();
      s.scene()._scrollBar->SetValue(value);
      s.RunFor(0.1);
    };
  };
  const Case cases[] = {
      {"during the intro", LaterVisit(), [](ShopHost& s) { s.RunFor(1); }, false, false},
      {"at the left end", LaterVisit(), at(0), false, true},
      {"in the middle", LaterVisit(), at(0.5f), true, true},
      {"at the right end", LaterVisit(), at(1), true, false},
      {"tutorial step 1, at the left end", {}, [](ShopHost& s) { s.RunPastIntro(); }, false, true},
      {"tutorial step 2", {}, [](ShopHost& s) { s.PlayTutorialTo(2); }, false, false},
      {"tutorial step 4", {}, [](ShopHost& s) { s.PlayTutorialTo(4); }, false, false},
      {"a later checkout", LaterVisit(),
       [at](ShopHost& s) {
         at(0.5f)(s);
         s.CarryToCart("Onion");
         s.RunFor(0.6);
         s.Tap(names::kCheckout);
         s.RunFor(0.1);
       },
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopHost s(c.saved);
    c.reach(s);
    EXPECT_EQ(LooksOn(s, names::kLeftArrow), c.left);
    EXPECT_EQ(LooksOn(s, names::kRightArrow), c.right);
    const SoundManager& sounds = *SoundManager::instance;
    const float before = s.ShelfValue();
    for (const char* arrow : {names::kLeftArrow, names::kRightArrow}) {
      SCOPED_TRACE(arrow);
      const bool lit = arrow == names::kLeftArrow ? c.left : c.right;
      if (s.Shown(names::kInputBlocker)) continue;  // no finger gets there
      s.RunFor(0.5);                                // earlier clicks have ended
      s.host().Press(s.Find(arrow));
      s.host().Frame();
      EXPECT_EQ(sounds.cart_sound->isPlaying(), lit) << "the cart rolls";
      EXPECT_EQ(std::any_of(sounds.list_click_sounds.begin(), sounds.list_click_sounds.end(),
                            [](const auto& c) { return c->isPlaying(); }),
                !lit)
          << "a click where it leads nowhere";
      if (lit) {
        s.RunFor(0.6);  // longer than the whoosh itself
        EXPECT_TRUE(sounds.cart_sound->isPlaying()) << "the rolling sound loops while held";
      }
      s.host().Release();
      s.host().Frame();
      EXPECT_FALSE(sounds.cart_sound->isPlaying());
      s.scene()._scrollRect->SetHorizontalNormalizedPosition(before);  // for the other arrow
    }
  }
}

// The thin scrollbar's finger-sized strip and the arrows' grown boxes lie clear of the shelf's
// items and of the cart: a press at the edge of an item nearest the strip still picks it up.
TEST(ShopShelf, TheScrollbarStripAndTheArrowsLeaveTheItemsAndTheCartToTheFinger) {
  ShopHost s(LaterVisit());
  s.OpenShelf();
  const Box cart = shop_test::ScreenAreaOf(s.engine(), s.Find(names::kCart));
  for (const char* control : {"ShelfScrollbar", names::kLeftArrow, names::kRightArrow}) {
    SCOPED_TRACE(control);
    const Box box = s.ScreenBox(s.Find(std::string("Canvas/") + control), /*hitBox=*/true);
    EXPECT_GE(box.max.y - box.min.y, 160 - 0.5f);
    EXPECT_FALSE(box.Overlaps(cart));
    for (const auto& item : s.scene().shopingItems) {
      const Box area = shop_test::ScreenAreaOf(s.engine(), item->gameObject());
      // The items slide sideways with the shelf: only their height matters.
      EXPECT_TRUE(area.min.y >= box.max.y || area.max.y <= box.min.y) << item->gameObject().name();
    }
  }

  // At every shelf position, each item on screen takes a press along its lowest edge, and the
  // cart's top edge is the cart's.
  for (float value : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    SCOPED_TRACE(value);
    s.scene()._scrollBar->SetValue(value);
    s.host().Frame();
    for (const auto& item : s.scene().shopingItems) {
      const Box area = shop_test::ScreenAreaOf(s.engine(), item->gameObject());
      if (area.min.x < 0 || area.max.x > 1920) continue;
      for (float x : {area.min.x + 2, (area.min.x + area.max.x) / 2, area.max.x - 2}) {
        EXPECT_EQ(engine::Input::HitTest(s.engine(), {x, area.min.y + 2}), &item->gameObject())
            << item->gameObject().name() << " at x " << x;
      }
    }
    for (float x : {cart.min.x + 2, (cart.min.x + cart.max.x) / 2, cart.max.x - 2}) {
      EXPECT_EQ(engine::Input::HitTest(s.engine(), {x, cart.max.y - 2}), &s.Find(names::kCart));
    }
  }

  s.scene()._scrollBar->SetValue(0.5f);
  s.host().Frame();
  const Box onion = shop_test::ScreenAreaOf(s.engine(), s.Item("Onion"));
  kit::CarryBetween(s.host(), {(onion.min.x + onion.max.x) / 2, onion.min.y + 3},
                    s.host().ScreenPointOf(s.Find(names::kCart)));
  EXPECT_EQ(s.cart().itemsInCart.size(), 1u) << "picked up by its lowest edge and bought";
}

}  // namespace
