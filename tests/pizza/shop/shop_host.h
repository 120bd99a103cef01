#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "pizza/shop/cart.h"
#include "pizza/shop/shop_scene.h"
#include "pizza/shop/shoping_item.h"
#include "pizza/shop/shoping_scene.h"
#include "platform/analytics/memory_analytics_sink.h"
#include "platform/headless/built_assets.h"
#include "platform/headless/headless_host.h"

namespace shop_test {

namespace names = shop::names;
using engine::GameObject;
using engine::Vec2;

// The real "3GroceryShop" with this build's pictures and sounds, beside empty scenes under the
// names it leaves for, loaded from the given saved preferences. Each test may change the scene's
// data after it is laid out and before it wakes. Events and error lines are collected.
class ShopHost {
 public:
  using Tweak = std::function<void(engine::Engine&)>;
  explicit ShopHost(engine::PreferenceValues saved = {}, Tweak tweak = {}) {
    engine::BuildList list;
    list.Add(names::kScene, [tweak = std::move(tweak)](engine::Engine& e) {
      GameManager::BindPreferences(&e.preferences());
      BuildShopScene(e);
      if (tweak) tweak(e);
    });
    list.Add(names::kNextScene, [](engine::Engine&) {});
    list.Add("1MainMenu", [](engine::Engine&) {});
    engine::HeadlessHost::Options options;
    options.pictures = assets_.pictures.get();
    options.sounds = assets_.sounds.get();
    options.preferences = std::make_unique<engine::MemoryPreferences>(std::move(saved));
    host_ = std::make_unique<engine::HeadlessHost>(std::move(list), std::move(options));
    host_->analytics().AddSink(events_);
    host_->log().AddSink([this](engine::LogLevel level, std::string_view message) {
      if (level == engine::LogLevel::kError) errors.emplace_back(message);
    });
    host_->engine().LoadScene(0);
    host_->Frames(2);  // loaded, then started
  }
  ~ShopHost() { GameManager::BindPreferences(nullptr); }

  std::vector<std::string> errors;

  engine::HeadlessHost& host() { return *host_; }
  engine::Engine& engine() { return host_->engine(); }
  int Pref(std::string_view key, int fallback = 0) {
    return host_->preferences().GetInt(key, fallback);
  }
  int Cash() { return GameManager::GetAvailableCoins(); }
  const std::vector<std::string>& events() const { return events_->events(); }

  GameObject& Find(std::string_view path) {
    GameObject* found = engine().Find(path);
    EXPECT_NE(found, nullptr) << "no object " << path;
    if (!found) throw std::runtime_error("no object " + std::string(path));
    return *found;
  }
  bool Shown(std::string_view path) { return Find(path).activeInHierarchy(); }
  ShopingScene& scene() { return *engine().FindObjectOfType<ShopingScene>(); }
  Cart& cart() { return *Find(names::kCart).GetComponent<Cart>(); }
  GameObject& Item(const std::string& name) { return Find(names::kShelfItems + name); }
  ShopingItem& ItemOf(const std::string& name) { return *Item(name).GetComponent<ShopingItem>(); }
  std::string MachineText() { return scene().machineTxt->text; }
  float ScrollValue() { return scene()._scrollBar->value(); }

  void RunFor(double seconds) { host_->RunFor(seconds); }
  // Past the intro slide (0.5 s + 2 s) and, on later visits, the half second after it.
  void RunPastIntro() { RunFor(3.1); }

  // A finger carries the item onto the cart (or to a point), pauses and lets go.
  void Carry(const GameObject& item, Vec2 to) {
    const Vec2 from = host_->ScreenPointOf(item);
    host_->PressAt(from);
    host_->Frame();
    for (int i = 1; i <= 20; ++i) {
      host_->MoveTo(from + (to - from) * (static_cast<float>(i) / 20));
      host_->Frame();
    }
    host_->Frames(4);
    host_->ReleaseAt(to);
    host_->Frame();
  }
  void CarryToCart(const std::string& item) {
    Carry(Item(item), host_->ScreenPointOf(Find(names::kCart)));
  }
  // A swipe across the shelf, the way the scroll hint slides.
  void SwipeShelf() {
    host_->DragBetween(host_->ScreenPointOf(Find(names::kScrollHintFrom)),
                       host_->ScreenPointOf(Find(names::kScrollHintTo)), 0.5);
  }
  void Tap(std::string_view path) { host_->Tap(Find(path)); }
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
      host_->Frame();
    return engine().sceneName() == names::kNextScene;
  }

 private:
  engine::Log assetsLog_;
  engine::BuiltAssets assets_ = engine::LoadBuiltAssets(TK_BUILT_ASSETS_DIR, assetsLog_);
  std::shared_ptr<engine::MemoryAnalyticsSink> events_ =
      std::make_shared<engine::MemoryAnalyticsSink>();
  std::unique_ptr<engine::HeadlessHost> host_;
};

// Saved preferences of a player who finished the tutorial on an earlier visit.
inline engine::PreferenceValues LaterVisit(int cash = prefs::kStartingDollars) {
  return {{std::string(prefs::kTutCount), 1},
          {std::string(prefs::kShopTut1), 4},
          {std::string(prefs::kAvailableDollars), cash}};
}

}  // namespace shop_test
