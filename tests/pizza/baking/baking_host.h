#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/game_manager.h"
#include "pizza/baking/baking_names.h"
#include "pizza/baking/baking_pizza.h"
#include "pizza/baking/baking_pizza_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tests/kit/game_host.h"

namespace baking_test {

namespace names = baking::names;

inline engine::BuildList BakingScenes(std::function<void(engine::Engine&)> tweak = {}) {
  return kit::SceneBeside(names::kScene, BuildPizzaBakingScene, {names::kNextScene, "1MainMenu"},
                          std::move(tweak));
}

// The real "9PizzaBaking" with the game state that the toppings scene left (set by the test
// before the host is made), loaded and started, beside empty scenes under the names it leaves
// for.
struct BakingHost : kit::GameHost {
  explicit BakingHost(std::function<void(engine::Engine&)> tweak = {})
      : kit::GameHost(BakingScenes(std::move(tweak))) {
    Load(0);
    host().Frame();  // started
  }
  ~BakingHost() { GameManager::Instance().ResetForNewPizza(); }

  BakingPizza& Baking() { return *Require("BakingPizza").GetComponent<BakingPizza>(); }
  double Now() { return engine().time().time; }
  // Taps the control as a finger would; the click lands on the release frame.
  void Press(std::string_view control) { host().Tap(Require(control)); }
  bool Lit(std::string_view control) {
    return Require(control).GetComponent<engine::Button>()->interactable;
  }
  std::string PictureOf(std::string_view path) {
    return Require(path).GetComponent<engine::Image>()->picture;
  }
  // Opens the oven, slides the tray in and waits for it to land; returns when On is lit.
  void TrayIn() {
    Press(names::kOvenButton);
    Press(names::kOvenButton);
    host().RunFor(0.6);
  }
  // From the tray in the oven to the pizza baked and Off pressed; returns the time of On.
  double Bake(double offAfter = 4.2) {
    Press(names::kOn);
    const double onAt = Now();
    host().RunFor(offAfter);
    Press(names::kOff);
    return onAt;
  }
};

}  // namespace baking_test
