#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "pizza/shop/cart.h"
#include "pizza/shop/shop_layout.h"
#include "pizza/shop/shop_names.h"
#include "pizza/shop/shoping_item.h"
#include "pizza/shop/shoping_scene.h"
#include "platform/input/touch_area.h"
#include "platform/ui/graphic.h"
#include "tests/kit/carry.h"
#include "tests/kit/game_host.h"

namespace shop_test {

namespace names = shop::names;
using engine::Box;
using engine::GameObject;
using engine::Vec2;

// Where on the design screen an object's picture lies (grown to its minimum hit size when
// `hitBox`), or its touch area when it has no picture.
inline Box ScreenBoxOf(const engine::Engine& engine, const GameObject& object,
                       bool hitBox = false) {
  Box box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  const auto include = [&](engine::Vec3 world) {
    const engine::Vec3 p = engine.WorldToScreenPoint(world);
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  };
  if (const auto* graphic = object.GetComponent<engine::Graphic>()) {
    engine::Graphic::Rect r = graphic->HitRect();
    if (!hitBox) {
      r.min = {-graphic->pivot.x * graphic->size.x, -graphic->pivot.y * graphic->size.y};
      r.max = {r.min.x + graphic->size.x, r.min.y + graphic->size.y};
    }
    const engine::Mat4 world = object.WorldMatrix();
    for (Vec2 c : {r.min, r.max, Vec2{r.min.x, r.max.y}, Vec2{r.max.x, r.min.y}})
      include(world.TransformPoint({c.x, c.y, 0}));
  } else if (const auto* area = object.GetComponent<engine::TouchArea>()) {
    const Box world = area->WorldBox();
    include({world.min.x, world.min.y, 0});
    include({world.max.x, world.max.y, 0});
  }
  return box;
}

// The touch area's box on the screen.
inline Box ScreenAreaOf(const engine::Engine& engine, const GameObject& object) {
  const Box world = object.GetComponent<engine::TouchArea>()->WorldBox();
  const engine::Vec3 a = engine.WorldToScreenPoint({world.min.x, world.min.y, 0});
  const engine::Vec3 b = engine.WorldToScreenPoint({world.max.x, world.max.y, 0});
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// The real "3GroceryShop" with this build's pictures and sounds, beside empty scenes under the
// names it leaves for, loaded from the given saved preferences. Each test may change the scene's
// data after it is laid out and before it wakes. Events and error lines are collected.
class ShopHost {
 public:
  using Tweak = std::function<void(engine::Engine&)>;
  explicit ShopHost(engine::PreferenceValues saved = {}, Tweak tweak = {})
      : game_(ShopScenes(std::move(tweak)), std::move(saved)) {
    game_.Load(0);
    game_.host().Frame();  // loaded, then started
  }
  ~ShopHost() { GameManager::BindPreferences(nullptr); }

  const std::vector<std::string>& errors() const { return game_.errors(); }

  engine::HeadlessHost& host() { return game_.host(); }
  engine::Engine& engine() { return game_.engine(); }
  int Pref(std::string_view key, int fallback = 0) {
    return host().preferences().GetInt(key, fallback);
  }
  int Cash() { return GameManager::GetAvailableCoins(); }
  const std::vector<std::string>& events() const { return game_.events(); }

  GameObject& Find(std::string_view path) { return game_.Require(path); }
  bool Shown(std::string_view path) { return game_.Shown(path); }
  ShopingScene& scene() { return *engine().FindObjectOfType<ShopingScene>(); }
  Cart& cart() { return *Find(names::kCart).GetComponent<Cart>(); }
  GameObject& Item(const std::string& name) { return Find(names::kShelfItems + name); }
  ShopingItem& ItemOf(const std::string& name) { return *Item(name).GetComponent<ShopingItem>(); }
  std::string MachineText() { return scene().machineTxt->text; }
  float ScrollValue() { return scene()._scrollBar->value(); }
  // Where the shelf stands, as its scroll view measures it, and the strip's x.
  float ShelfValue() { return scene()._scrollRect->horizontalNormalizedPosition(); }
  float ShelfX() { return scene().scrollContent->position().x; }
  Box ScreenBox(const GameObject& object, bool hitBox = false) {
    return ScreenBoxOf(engine(), object, hitBox);
  }

  void RunFor(double seconds) { host().RunFor(seconds); }
  // Past the intro slide (0.5 s + 2 s) and, on later visits, the half second after it.
  void RunPastIntro() { RunFor(3.1); }

  void CarryToCart(const std::string& item) {
    kit::CarryOnto(host(), Item(item), Find(names::kCart));
  }
  // A swipe across the shelf, the way the scroll hint slides.
  void SwipeShelf() {
    host().DragBetween(host().ScreenPointOf(Find(names::kScrollHintFrom)),
                       host().ScreenPointOf(Find(names::kScrollHintTo)), 0.5);
  }
  void Tap(std::string_view path) { host().Tap(Find(path)); }
  // Holds the finger on the object for that long, then lifts it.
  void Hold(std::string_view path, double seconds) {
    host().Press(Find(path));
    RunFor(seconds);
    host().Release();
    host().Frame();
  }
  // The first visit up to a tutorial step: 2 (the cart at the cheese), 3 (the cheese in the
  // cart, the shelf sliding) or 4 (at the checkout end).
  void PlayTutorialTo(int step) {
    RunPastIntro();
    SwipeShelf();
    RunFor(1);
    if (step >= 3) CarryToCart("Cheese");
    if (step >= 4) RunFor(2.6);
    EXPECT_EQ(Pref(prefs::kShopTut1), step);
  }
  // A later visit, shelf opened by a first swipe.
  void OpenShelf() {
    RunPastIntro();
    SwipeShelf();
    RunFor(2);
  }
  // Runs until the scene is left (or the time is up); true when "5DoughMaking" was reached.
  bool RunUntilLeft(double seconds = 20) {
    const double until = engine().time().time + seconds;
    while (engine().sceneName() == names::kScene && engine().time().time < until)
      host().Frame();
    return engine().sceneName() == names::kNextScene;
  }

 private:
  static engine::BuildList ShopScenes(Tweak tweak) {
    return kit::SceneBeside(names::kScene, BuildShopScene, {names::kNextScene, "1MainMenu"},
                            std::move(tweak));
  }
  kit::GameHost game_;
};

// Saved preferences of a player who finished the tutorial on an earlier visit.
inline engine::PreferenceValues LaterVisit(int cash = prefs::kStartingDollars) {
  return {{std::string(prefs::kTutCount), 1},
          {std::string(prefs::kShopTut1), 4},
          {std::string(prefs::kAvailableDollars), cash}};
}

}  // namespace shop_test
