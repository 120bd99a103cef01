#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/layout/scene_kit.h"
#include "platform/input/input.h"
#include "platform/input/pointer_handler.h"
#include "platform/input/touch_area.h"
#include "platform/ui/graphic.h"
#include "scenes/game_scenes.h"
#include "tests/kit/game_host.h"

namespace {

TEST(GameScenes, TheFixedPositionsHoldTheConsentTheSplashAndTheMainMenu) {
  const engine::BuildList list = scenes::GameBuildList();
  ASSERT_GE(list.size(), 3u);
  EXPECT_EQ(list.At(0)->name, "PrivacyConsent");
  EXPECT_EQ(list.At(1)->name, "Splash");
  EXPECT_EQ(list.At(2)->name, "1MainMenu");
  for (const char* name :
       {"ModeSelection", "2PizzaSelection", "5DoughMaking", "Order", "CakeSelectionUnicorn",
        "MainMenuUnicorn", "1_MainMenu", "2_Selection"}) {
    EXPECT_TRUE(list.IndexOf(name)) << name;
  }
}

// Every scene builds, runs and survives a shower of random touches without an error line.
TEST(GameScenes, EverySceneRunsUnderRandomTouchesWithoutErrors) {
  const engine::BuildList list = scenes::GameBuildList();
  for (size_t index = 0; index < list.size(); ++index) {
    SCOPED_TRACE(list.At(static_cast<int>(index))->name);
    kit::GameHost game(scenes::GameBuildList());
    engine::HeadlessHost& host = game.host();
    game.Load(static_cast<int>(index));
    engine::Random touches(index + 1);
    for (int i = 0; i < 120 && host.engine().sceneBuildIndex() == static_cast<int>(index); ++i) {
      const engine::Vec2 at{touches.RangeFloat(0, 1920), touches.RangeFloat(0, 1080)};
      host.PressAt(at);
      host.Frame();
      host.ReleaseAt(at);
      host.Frames(touches.Range(1, 6));
    }
    // The eating scene marks the end of cutting with an error-level line "false", as it was
    // made to; it is no fault.
    std::vector<std::string> errors = game.errors();
    std::erase(errors, "false");
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

// The size on the design screen of what a finger hits on the object: its touch area, or its
// picture that catches touches, grown to its minimum hit size. Objects still hidden are measured
// at the scale they are shown at: a closed dialog waits at a small scale and pops to full size.
engine::Vec2 TouchSizeOnScreen(const engine::Engine& engine, const engine::GameObject& object) {
  engine::Vec2 shrunk{1, 1};
  for (const engine::GameObject* o = &object; o; o = o->parent()) {
    if (!o->activeInHierarchy() && o->localScale.x > 0 && o->localScale.y > 0)
      shrunk = {shrunk.x * o->localScale.x, shrunk.y * o->localScale.y};
  }
  engine::Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
  const auto include = [&](engine::Vec3 world) {
    const engine::Vec3 screen = engine.WorldToScreenPoint(world);
    min = {std::min(min.x, screen.x), std::min(min.y, screen.y)};
    max = {std::max(max.x, screen.x), std::max(max.y, screen.y)};
  };
  if (const auto* area = object.GetComponent<engine::TouchArea>(); area && area->enabled()) {
    const engine::Box box = area->WorldBox();
    include({box.min.x, box.min.y, 0});
    include({box.max.x, box.max.y, 0});
  } else if (const auto* graphic = object.GetComponent<engine::Graphic>();
             graphic && graphic->raycastTarget) {
    const engine::Graphic::Rect hit = graphic->HitRect();
    const engine::Mat4 world = object.WorldMatrix();
    for (engine::Vec2 corner :
         {hit.min, hit.max, engine::Vec2{hit.min.x, hit.max.y}, engine::Vec2{hit.max.x, hit.min.y}})
      include(world.TransformPoint({corner.x, corner.y, 0}));
  } else {
    return {};
  }
  return {(max.x - min.x) / shrunk.x, (max.y - min.y) / shrunk.y};
}

// Every control that a finger presses, in every scene of the build, shown or still hidden, is at
// least the smallest target a small finger can hit reliably.
TEST(GameScenes, EveryControlIsLargeEnoughForASmallFinger) {
  const engine::BuildList list = scenes::GameBuildList();
  int controls = 0;
  for (size_t index = 0; index < list.size(); ++index) {
    kit::GameHost game(scenes::GameBuildList());
    engine::HeadlessHost& host = game.host();
    game.Load(static_cast<int>(index));
    host.engine().ForEachObject([&](const engine::GameObject& object) {
      if (!engine::HandlesTouches(object)) return;
      const engine::Vec2 size = TouchSizeOnScreen(host.engine(), object);
      if (size.x == 0 && size.y == 0) return;  // a child of it takes the touches
      ++controls;
      EXPECT_GE(std::min(size.x, size.y), layout::kMinimumTouchSize - 0.5f)
          << list.At(static_cast<int>(index))->name << ": '" << object.name() << "' is " << size.x
          << " x " << size.y << " design px";
    });
  }
  EXPECT_GT(controls, 20) << "the walk found the scenes' buttons";
}

}  // namespace
