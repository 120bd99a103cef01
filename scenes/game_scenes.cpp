#include "scenes/game_scenes.h"

#include "cake/baking/cake_baking_layout.h"
#include "cake/decoration/decoration_layout.h"
#include "cake/mixing/ingredients_mixing_layout.h"
#include "cake/order/order_layout.h"
#include "cake/selection/cake_selection_layout.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/scene_names.h"
#include "frontend/consent/consent_layout.h"
#include "frontend/main_menu/main_menu_layout.h"
#include "frontend/mode_selection/mode_selection_layout.h"
#include "frontend/splash/splash_layout.h"
#include "pizza/baking/baking_pizza_layout.h"
#include "pizza/dough/dough_making_layout.h"
#include "pizza/eating/eating_layout.h"
#include "pizza/rolling/dough_rolling_layout.h"
#include "pizza/selection/pizza_selection_layout.h"
#include "pizza/shape/shape_selection_layout.h"
#include "pizza/shop/shop_layout.h"
#include "pizza/toppings/toppings_layout.h"
#include "platform/engine.h"

namespace scenes {

namespace {

// Every builder first binds the game state to this engine's saved preferences, so that the cash
// operations reach the store whichever scene a host starts in. A store met for the first time has
// its values checked before any scene reads them.
engine::BuildList::Builder WithGameState(engine::BuildList::Builder build) {
  return [build = std::move(build)](engine::Engine& engine) {
    if (GameManager::Instance().store() != &engine.preferences()) {
      prefs::ReplaceValuesOutOfRange(engine.preferences(), engine.log());
      GameManager::BindPreferences(&engine.preferences());
    }
    build(engine);
  };
}

}  // namespace

engine::BuildList GameBuildList() {
  engine::BuildList list;
  auto add = [&list](const char* name, engine::BuildList::Builder build) {
    list.Add(name, WithGameState(std::move(build)));
  };
  // Build positions 0, 1 and 2 are fixed: consent, splash, pizza-mode main menu. The rest are
  // found by name. docs/scenes.md says which scene is which and how each is reached.
  add(scene_names::kPrivacyConsent, BuildConsentScene);
  add(scene_names::kSplash, BuildSplashScene);
  add(scene_names::kPizzaMainMenu, BuildMainMenuScene);
  add(scene_names::kModeSelection, BuildModeSelectionScene);
  add(scene_names::kPizzaSelection, BuildPizzaSelectionScene);
  add(scene_names::kGroceryShop, BuildShopScene);
  add(scene_names::kToppings, BuildToppingsScene);
  add(scene_names::kMenusMainMenu, BuildWelcomeBackSplash);
  add(scene_names::kOrder, BuildOrderScene);
  add(scene_names::kMenusSelection, BuildCakeSplashNew);
  add(scene_names::kCakeSelection, BuildCakeSelectionScene);
  add(scene_names::kCakeMainMenu, BuildCakeMainMenuScene);
  add(scene_names::kCakeSplash, BuildCakeSplash);
  add(scene_names::kDoughMaking, BuildDoughMakingScene);
  add(scene_names::kShapeSelection, BuildShapeSelectionScene);
  add(scene_names::kDoughRolling, BuildDoughRollingScene);
  add(scene_names::kPizzaBaking, BuildPizzaBakingScene);
  add(scene_names::kEating, BuildEatingScene);
  add(scene_names::kCakeMixing, BuildIngredientsMixingScene);
  add(scene_names::kCakeBaking, BuildCakeBakingScene);
  add(scene_names::kCakeDecoration, BuildDecorationScene);
  return list;
}

}  // namespace scenes
