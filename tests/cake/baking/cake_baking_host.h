#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "cake/baking/cake_baking.h"
#include "cake/baking/cake_baking_layout.h"
#include "cake/baking/cake_baking_names.h"
#include "cake/baking/cake_bowl_drag.h"
#include "cake/baking/knife_drag.h"
#include "core/game_manager.h"
#include "platform/input/touch_area.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tests/kit/game_host.h"

namespace cake_baking_test {

namespace names = cake_baking::names;

// The real "CakeBaking" with the cake that the selection chose (as the scenes before it leave
// it), loaded and started, beside empty scenes under the names it leaves for.
struct CakeBakingHost : kit::GameHost {
  explicit CakeBakingHost(int cake = 3, std::function<void(engine::Engine&)> tweak = {})
      : kit::GameHost(
            (unicorn::GameManagerUnicorn::Instance().selectedCake = cake,
             kit::SceneBeside(names::kScene, BuildCakeBakingScene,
                              {names::kNextScene, names::kBackScene}, std::move(tweak)))) {
    Load(0);
    host().Frame();  // started
  }
  ~CakeBakingHost() { unicorn::GameManagerUnicorn::Instance().selectedCake = 3; }

  CakeBaking& scene() { return *Require("CakeBaking").GetComponent<CakeBaking>(); }
  KnifeDrag& knife() { return *scene().knife; }
  double Now() { return engine().time().time; }
  std::string PictureOf(std::string_view path) {
    return Require(path).GetComponent<engine::Image>()->picture;
  }
  float CreamAlpha() { return scene().creamLayer->GetComponent<engine::Image>()->color.a; }
  float CreamBarFill() { return scene().CreamFill()->fillAmount; }
  bool DoorLit() {
    return Require(names::kDoorClosed).GetComponent<engine::Button>()->interactable;
  }
  bool Touchable(std::string_view path) {
    const auto* area = Require(path).GetComponent<engine::TouchArea>();
    return area && area->live();
  }
  bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
    const double until = Now() + seconds;
    while (!done()) {
      if (Now() >= until) return false;
      host().Frame();
    }
    return true;
  }

  // Carries the bowl onto the oven once it has popped in; returns when the bake has begun.
  void BowlIn() {
    ASSERT_TRUE(RunUntil([&] {
      return Require(names::kBowl).localScale.x == 1 &&
             !engine().tweens().IsTweening(Require(names::kBowl));
    }));
    host().Drag(Require(names::kBowl), Require(names::kOven), 0.5);
    ASSERT_TRUE(RunUntil([&] { return Shown(names::kDoorClosed); }, 2));
  }
  // From the start to the knife ready to spread: bowl in, the bake, the tap, the cream bowl in.
  void ToTheCream() {
    BowlIn();
    ASSERT_TRUE(RunUntil([&] { return DoorLit(); }, 7));
    host().Tap(Require(names::kDoorClosed));
    ASSERT_TRUE(RunUntil([&] { return Touchable(names::kKnife); }, 6));
  }
};

}  // namespace cake_baking_test
