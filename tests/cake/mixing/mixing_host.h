#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cake/mixing/ingredients_mixing.h"
#include "cake/mixing/ingredients_mixing_layout.h"
#include "cake/mixing/mixing_names.h"
#include "core/game_manager.h"
#include "platform/input/touch_area.h"
#include "tests/kit/carry.h"
#include "tests/kit/game_host.h"

namespace mixing_test {

namespace names = mixing::names;
using engine::GameObject;
using engine::Vec2;

// The ingredients in the order the scene asks for them.
inline const std::vector<std::string>& IngredientNames() {
  static const std::vector<std::string> all = {names::kFlour, names::kMilk,   names::kBakingPowder,
                                               names::kEgg,   names::kButter, names::kFruit};
  return all;
}

// The real "CakeMixing" with this build's pictures and sounds, beside empty scenes under the
// names it leaves for, with the chosen cake set for the visit (and put back afterwards).
class MixingHost {
 public:
  using Tweak = std::function<void(engine::Engine&)>;
  struct Options {
    int selectedCake = 0;
    engine::PreferenceValues saved;
    Tweak tweak;
  };
  MixingHost() : MixingHost(Options{}) {}
  explicit MixingHost(Options options)
      : before_(unicorn::GameManagerUnicorn::Instance().selectedCake),
        game_(Scenes(std::move(options.tweak)), std::move(options.saved)) {
    unicorn::GameManagerUnicorn::Instance().selectedCake = options.selectedCake;
    game_.Load(names::kScene);
    game_.host().Frame();  // loaded, then started
  }
  ~MixingHost() {
    unicorn::GameManagerUnicorn::Instance().selectedCake = before_;
    GameManager::BindPreferences(nullptr);
  }

  kit::GameHost& game() { return game_; }
  engine::HeadlessHost& host() { return game_.host(); }
  engine::Engine& engine() { return game_.engine(); }
  const std::vector<std::string>& errors() const { return game_.errors(); }
  double Now() { return engine().time().time; }
  GameObject& Find(std::string_view path) { return game_.Require(path); }
  bool Shown(std::string_view path) { return game_.Shown(path); }
  IngredientsMixing& scene() { return *engine().FindObjectOfType<IngredientsMixing>(); }
  bool Touchable(std::string_view path) {
    return Find(path).GetComponent<engine::TouchArea>()->enabled();
  }
  bool Ready(std::string_view name) {
    return Touchable(name) && !engine().tweens().IsTweening(Find(name));
  }

  void RunFor(double seconds) { host().RunFor(seconds); }
  // Runs frames until the condition holds; false if it did not within the time.
  bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
    const double until = Now() + seconds;
    while (!done()) {
      if (Now() > until) return false;
      host().Frame();
    }
    return true;
  }
  bool WaitUntilReady(std::string_view name) {
    return RunUntil([&] { return Ready(name); });
  }

  void CarryToBowl(std::string_view name) {
    kit::CarryOnto(host(), Find(name), Find(names::kBowl));
  }
  // Puts in every ingredient before the named one (all of them when it is empty), breaking the
  // egg with its button on the way.
  void AddAllBefore(std::string_view stop = {}) {
    for (const std::string& name : IngredientNames()) {
      if (name == stop) return;
      ASSERT_TRUE(WaitUntilReady(name)) << name;
      CarryToBowl(name);
      if (name == names::kEgg) {
        ASSERT_TRUE(RunUntil([&] { return Shown(names::kTapButtonForEgg); }));
        host().Tap(Find(names::kTapButtonForEgg));
      }
    }
  }

 private:
  static engine::BuildList Scenes(Tweak tweak) {
    return kit::SceneBeside(names::kScene, BuildIngredientsMixingScene,
                            {names::kNextScene, "CakeSelectionUnicorn"}, std::move(tweak));
  }
  int before_;
  kit::GameHost game_;
};

}  // namespace mixing_test
