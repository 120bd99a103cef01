#include "scenes/game_scenes.h"

#include "cake/baking/cake_baking_layout.h"
#include "cake/decoration/decoration_layout.h"
#include "cake/mixing/ingredients_mixing_layout.h"
#include "cake/order/order_layout.h"
#include "cake/selection/cake_selection_layout.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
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
  add("PrivacyConsent", BuildConsentScene);
  add("Splash", BuildSplashScene);
  add("1MainMenu", BuildMainMenuScene);
  add("ModeSelection", BuildModeSelectionScene);
  add("2PizzaSelection", BuildPizzaSelectionScene);
  add("3GroceryShop", BuildShopScene);
  add("8Toppings", BuildToppingsScene);
  add("1_MainMenu", BuildWelcomeBackSplash);
  add("Order", BuildOrderScene);
  add("2_Selection", BuildCakeSplashNew);
  add("CakeSelectionUnicorn", BuildCakeSelectionScene);
  add("MainMenuUnicorn", BuildCakeMainMenuScene);
  add("CakeSplash", BuildCakeSplash);
  add("5DoughMaking", BuildDoughMakingScene);
  add("6ShapeSelection", BuildShapeSelectionScene);
  add("7DoughRolling", BuildDoughRollingScene);
  add("9PizzaBaking", BuildPizzaBakingScene);
  add("10Eating", BuildEatingScene);
  add("CakeMixing", BuildIngredientsMixingScene);
  add("CakeBaking", BuildCakeBakingScene);
  add("CakeDecoration", BuildDecorationScene);
  return list;
}

}  // namespace scenes
