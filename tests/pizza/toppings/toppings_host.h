/*
 * Hosts the toppings scene for the tests and gives them short ways to look things up, wait and
 * carry objects by touch. The choice of pizza and shape goes through the GameManager singleton, so
 * it is written before the scene is built and cleared again when the host goes. Waiting is done by
 * running frames against game time, and the carrying helpers expect their object to be ready,
 * which is what WaitUntilStill is for. SauceAndCheese chains these steps to bring a test to the
 * first topping.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "pizza/pieces/topping_rows.h"
#include "pizza/toppings/addon_drag.h"
#include "pizza/toppings/cheese_cutter_drag.h"
#include "pizza/toppings/ingredients_addition.h"
#include "pizza/toppings/ketchup_drag.h"
#include "pizza/toppings/toppings_layout.h"
#include "pizza/toppings/toppings_names.h"
#include "platform/input/touch_area.h"
#include "tests/kit/carry.h"
#include "tests/kit/game_host.h"

namespace toppings_test {

namespace names = toppings::names;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

inline std::string BowlOf(const topping_rows::ToppingRow& row) {
  return std::string(row.name) + names::kBowlSuffix;
}
inline std::string HandfulOf(const topping_rows::ToppingRow& row) {
  return std::string(row.name) + names::kHandfulSuffix;
}
inline std::string OnPizzaOf(const topping_rows::ToppingRow& row) {
  return std::string(row.name) + names::kOnPizzaSuffix;
}

// The real "8Toppings" for the given pizza and shape, with this build's pictures and sounds,
// beside empty scenes under the names it leaves for. Events and error lines are collected.
class ToppingsHost {
 public:
  using Tweak = std::function<void(engine::Engine&)>;
  explicit ToppingsHost(int pizza = 0, int shape = 0, Tweak tweak = {})
      : game_(Scenes(pizza, shape, std::move(tweak))) {
    game_.Load(names::kScene);
    game_.host().Frame();  // loaded, then started
  }
  // The singleton outlives each host, so the choice and flags of one test would leak into the next
  // without this reset. The body runs before game_ is destroyed, so the preferences are unbound
  // while the host still exists.
  ~ToppingsHost() {
    GameManager::Instance().ResetForNewPizza();
    GameManager::BindPreferences(nullptr);
  }

  kit::GameHost& game() { return game_; }
  engine::HeadlessHost& host() { return game_.host(); }
  engine::Engine& engine() { return game_.engine(); }
  const std::vector<std::string>& errors() const { return game_.errors(); }
  double Now() { return engine().time().time; }
  GameObject& Find(std::string_view path) { return game_.Require(path); }
  bool Shown(std::string_view path) { return game_.Shown(path); }
  IngredientsAddition& scene() { return *engine().FindObjectOfType<IngredientsAddition>(); }
  AddonDrag& Handful(const topping_rows::ToppingRow& row) {
    return *Find(HandfulOf(row)).GetComponent<AddonDrag>();
  }
  CheeseCutterDrag& grater() { return *Find(names::kGrater).GetComponent<CheeseCutterDrag>(); }
  bool Touchable(std::string_view path) {
    return Find(path).GetComponent<engine::TouchArea>()->enabled();
  }

  // Runs frames until the condition holds; false if it did not within the time.
  bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
    // The condition is tested before the first frame, so one that already holds costs no time. The
    // time is tested before each frame, so a wait can overrun its limit by about a frame.
    const double until = Now() + seconds;
    while (!done()) {
      if (Now() > until) return false;
      host().Frame();
    }
    return true;
  }
  bool WaitUntilStill(std::string_view path) {
    // A bowl can be carried along by a moving parent while it has no tween of its own, so both are
    // checked. The parent may be null for a root object.
    return RunUntil([&] {
      GameObject& object = Find(path);
      const GameObject* parent = object.parent();
      return object.GetComponent<engine::TouchArea>()->enabled() &&
             !engine().tweens().IsTweening(object) &&
             !(parent && engine().tweens().IsTweening(*parent));
    });
  }
  Vec2 PizzaPoint() { return host().ScreenPointOf(Find(names::kPizza)); }
  void CarryToPizza(std::string_view path) { kit::Carry(host(), Find(path), PizzaPoint()); }

  // Sauce poured and cheese grated: the topping bowls are in and the first handful is offered.
  void SauceAndCheese() {
    // A failed ASSERT returns from this helper only; the calling test goes on and fails at its own
    // checks.
    ASSERT_TRUE(WaitUntilStill(names::kSauceBowl));
    CarryToPizza(names::kSauceBowl);
    ASSERT_TRUE(WaitUntilStill(names::kGrater));
    // Grating needs the grater held over the pizza, so the finger stays down until the grater's
    // touch area goes off, and only then is released.
    kit::HoldOver(host(), Find(names::kGrater), PizzaPoint());
    ASSERT_TRUE(RunUntil([&] { return !Touchable(names::kGrater); }, 10));
    host().Release();
    host().Frame();
    ASSERT_TRUE(RunUntil([&] {
      return !scene().selectedItemsList.empty() &&
             scene().selectedItemsList.front()->GetChild(0)->GetComponent<AddonDrag>()->is_dragable;
    }));
  }

 private:
  static engine::BuildList Scenes(int pizza, int shape, Tweak tweak) {
    // This runs while game_ is being initialised, before any scene is loaded. The reset comes
    // first so that it cannot wipe the pizza and shape chosen after it.
    GameManager::Instance().ResetForNewPizza();
    GameManager::Instance().selectedPizza = pizza;
    GameManager::Instance().selectedShape = shape;
    return kit::SceneBeside(names::kScene, BuildToppingsScene,
                            {names::kNextScene, names::kHomeScene}, std::move(tweak));
  }
  kit::GameHost game_;
};

}  // namespace toppings_test
