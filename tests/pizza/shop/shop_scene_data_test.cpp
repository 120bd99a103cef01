/*
 * Checks that a visit survives gaps in the scene's lists, and that a second shop counter gives way
 * to the first. The list cases damage the scene through a ShopHost tweak before it wakes, play it
 * to the checkout, then look for the list's name in the error lines. The counter test builds its
 * few objects by hand in a bare fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "pizza/shop/shop.h"
#include "tests/kit/fixture.h"
#include "tests/pizza/shop/shop_host.h"

namespace {

using shop_test::LaterVisit;
using shop_test::ShopHost;
namespace names = shop::names;

ShopingScene& SceneIn(engine::Engine& e) {
  return *e.FindObjectOfType<ShopingScene>(true);
}

// Plays the visit through the way its saved progress leads: the tutorial, or one purchase.
void PlayThrough(ShopHost& s) {
  s.RunPastIntro();
  s.SwipeShelf();
  s.RunFor(1.5);
  // Read after the intro, so a count the scene has written by now decides: up to 1 takes the
  // cheese, 2 or more the onion.
  s.CarryToCart(s.Pref(prefs::kTutCount) <= 1 ? "Cheese" : "Onion");
  // Longer than the 2.6 s PlayTutorialTo allows for the shelf to slide to the checkout end.
  s.RunFor(3);
  s.Tap(names::kCheckout);
}

bool Mentions(const std::vector<std::string>& lines, std::string_view fragment) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(fragment) != l.npos; });
}

// Lists filled on the scene are indexed by scene data and by chance: an index past the end is
// logged and skipped, and the visit still ends in the next scene.
TEST(ShopSceneData, AMissingListEntryIsLoggedAndSkipped) {
  struct Case {
    const char* name;
    bool firstVisit;
    ShopHost::Tweak tweak;
    const char* logged;
  };
  const Case cases[] = {
      {"no conveyor slots", false,
       [](engine::Engine& e) { SceneIn(e).conveyerBeltPositions.clear(); },
       "conveyerBeltPositions"},
      {"a slot counter below zero", false,
       [](engine::Engine& e) { SceneIn(e).con_pos_counter = -1; }, "conveyerBeltPositions"},
      {"no resting places in the cart", false,
       [](engine::Engine& e) { e.FindObjectOfType<Cart>(true)->randomPositions.clear(); },
       "randomPositions"},
      {"no hint hands", true, [](engine::Engine& e) { SceneIn(e).indicators.clear(); },
       "indicators"},
      {"no input blocker", true,
       [](engine::Engine& e) {
         // With its list empty the scene cannot reach the blocker through it, so the blocker is
         // switched off by hand; left active, it would stop the touches PlayThrough needs.
         SceneIn(e).raycastSets.clear();
         e.Find(names::kInputBlocker)->SetActive(false);
       },
       "raycastSets"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopHost s(c.firstVisit ? engine::PreferenceValues{} : LaterVisit(), c.tweak);
    PlayThrough(s);
    // False if 20 s pass or another scene follows.
    EXPECT_TRUE(s.RunUntilLeft());
    EXPECT_TRUE(Mentions(s.errors(), c.logged));
  }
}

TEST(ShopCounter, OnlyTheFirstShopOfASceneStaysAndShowsTheCash) {
  kit::Fixture f;
  GameManager::BindPreferences(&f.preferences());
  f.preferences().SetInt(prefs::kAvailableDollars, 42);
  auto& counter = f.Object("Cash").object();
  auto& amount = f.Object("Amount", &counter).Add<engine::Text>();
  auto& first = f.Object("Shop").Add<Shop>();
  first.cashObject = counter;
  f.Object("AnotherShop").Add<Shop>();
  f.Frame();
  EXPECT_EQ(Shop::instance.get(), &first);
  EXPECT_EQ(f.engine().Find("AnotherShop"), nullptr);
  EXPECT_EQ(amount.text, "42");
  // The preferences belong to the fixture, so they are unbound before it is destroyed.
  GameManager::BindPreferences(nullptr);
}

}  // namespace
