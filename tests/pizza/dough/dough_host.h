#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "pizza/dough/dough_ingredients.h"
#include "pizza/dough/dough_making.h"
#include "pizza/dough/dough_making_layout.h"
#include "pizza/dough/dough_names.h"
#include "pizza/dough/spoon_drag.h"
#include "platform/input/touch_area.h"
#include "tests/kit/carry.h"
#include "tests/kit/game_host.h"

namespace dough_test {

namespace names = dough::names;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The ingredients in the order the scene brings them in.
inline const std::vector<std::string>& IngredientNames() {
  static const std::vector<std::string> all = {names::kJug, names::kOliveOil, names::kSalt,
                                               names::kCornFlour, names::kYeast};
  return all;
}

// The real "5DoughMaking" with this build's pictures and sounds, beside empty scenes under the
// names it leaves for. Events and error lines are collected.
class DoughHost {
 public:
  using Tweak = std::function<void(engine::Engine&)>;
  explicit DoughHost(Tweak tweak = {}) : game_(Scenes(std::move(tweak))) {
    game_.Load(names::kScene);
    game_.host().Frame();  // loaded, then started
  }
  ~DoughHost() { GameManager::BindPreferences(nullptr); }

  kit::GameHost& game() { return game_; }
  engine::HeadlessHost& host() { return game_.host(); }
  engine::Engine& engine() { return game_.engine(); }
  const std::vector<std::string>& errors() const { return game_.errors(); }
  double Now() { return engine().time().time; }

  GameObject& Find(std::string_view path) { return game_.Require(path); }
  bool Shown(std::string_view path) { return game_.Shown(path); }
  DoughMaking& scene() { return *engine().FindObjectOfType<DoughMaking>(); }
  SpoonDrag& spoon() { return *Find(names::kSpoon).GetComponent<SpoonDrag>(); }
  dough::IngredientDrag& Ingredient(std::string_view name) {
    return *Find(name).GetComponent<dough::IngredientDrag>();
  }
  bool Touchable(std::string_view path) {
    return Find(path).GetComponent<engine::TouchArea>()->enabled();
  }
  GameObject& Tick(int i) { return Find(names::kTickPrefix + std::to_string(i)); }

  void RunFor(double seconds) { host().RunFor(seconds); }
  void Frames(int n) { host().Frames(n); }
  // Runs frames until the condition holds; false if it did not within the time.
  bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
    const double until = Now() + seconds;
    while (!done()) {
      if (Now() > until) return false;
      host().Frame();
    }
    return true;
  }

  // Reads the welcome dialogue to its end with its OK button, as a child does.
  void ReadDialogue() {
    for (int text = 0; text < 3; ++text) {
      ASSERT_TRUE(RunUntil([&] {
        GameObject& ok = Find(names::kDialogueOk);
        return ok.activeInHierarchy() && !engine().tweens().IsTweening(ok);
      }));
      host().Tap(Find(names::kDialogueOk));
    }
    ASSERT_TRUE(RunUntil([&] { return !Shown(names::kDialoguePanel); }));
  }
  // Waits until the ingredient (or the spoon) has landed and can be touched.
  bool WaitUntilReady(std::string_view name) {
    return RunUntil([&] { return Touchable(name) && !engine().tweens().IsTweening(Find(name)); });
  }
  void CarryToBowl(std::string_view name) {
    kit::CarryOnto(host(), Find(name), Find(names::kBowl));
  }
  // Pours the ingredients before the named one (all of them when it is empty).
  void PourAllBefore(std::string_view stop = {}) {
    for (const std::string& name : IngredientNames()) {
      if (name == stop) return;
      ASSERT_TRUE(WaitUntilReady(name)) << name;
      CarryToBowl(name);
    }
  }

 private:
  static engine::BuildList Scenes(Tweak tweak) {
    return kit::SceneBeside(names::kScene, BuildDoughMakingScene, {names::kNextScene, "1MainMenu"},
                            std::move(tweak));
  }
  kit::GameHost game_;
};

}  // namespace dough_test
