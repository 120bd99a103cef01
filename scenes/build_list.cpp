#include "scenes/build_list.h"

#include "cake/baking/cake_baking_layout.h"
#include "cake/decoration/decoration_layout.h"
#include "cake/order/order_layout.h"
#include "cake/selection/cake_selection_layout.h"
#include "core/flow/loading_screen.h"
#include "core/flow/tap_to_continue.h"
#include "core/game_manager.h"
#include "core/layout/press_answer.h"
#include "frontend/coming_soon/coming_soon_layout.h"
#include "frontend/consent/consent_layout.h"
#include "frontend/main_menu/main_menu_layout.h"
#include "frontend/mode_selection/mode_selection_layout.h"
#include "frontend/splash/splash_layout.h"
#include "frontend/splash/unicorn_splash_unicorn.h"
#include "pizza/baking/baking_pizza_layout.h"
#include "pizza/dough/dough_making_layout.h"
#include "pizza/eating/eating_layout.h"
#include "pizza/rolling/dough_rolling_layout.h"
#include "pizza/selection/pizza_selection_layout.h"
#include "pizza/shape/shape_selection_layout.h"
#include "pizza/shop/shop_layout.h"
#include "pizza/shop/shop_names.h"
#include "pizza/toppings/toppings_layout.h"
#include "platform/engine.h"
#include "platform/ui/button.h"

namespace scenes {

namespace {

// Every builder first binds the game state to this engine's saved preferences, so that the cash
// operations reach the store whichever scene a host starts in.
engine::BuildList::Builder WithGameState(engine::BuildList::Builder build) {
  return [build = std::move(build)](engine::Engine& engine) {
    GameManager::BindPreferences(&engine.preferences());
    build(engine);
  };
}

// Stand-ins for the scenes still being made. Each moves on by itself to somewhere sensible.
// The mixing stand-in goes back to the cake-mode splash, whose main menu starts the next cake.
void MixingStandIn(engine::Engine& engine) {
  BuildComingSoon(
      engine,
      {"Cake mixing", true, [](layout::SceneKit& kit, layout::GameObject& c) {
         auto& e = kit.engine();
         auto& onwards = e.CreateObject("Onwards");
         onwards.AddComponent<unicorn::splashUnicorn>().main_scene = "2_Selection";
         // A tap shows the short loading overlay before the timer moves on.
         auto& overlay = kit.FullScreen(kit.LoadingCanvas(), "ShortLoading", "loading_panel");
         auto& shortLoading = overlay.AddComponent<LoadingNew>();
         shortLoading.LoadingObject = overlay;
         shortLoading.FillBar = kit.FillBar(overlay, "Bar", {0, -380});
         overlay.SetActive(false);
         auto& panel = e.CreateObject("TapToContinue", &c);
         auto& tap = panel.AddComponent<TapToContinue>();
         tap.AdLoadingObject = overlay;
         auto& button = kit.Button(panel, "ContinueButton", "btn_continue", {0, -150}, {260, 260},
                                   tap, &TapToContinue::OnClickContinue);
         // The panel waits half a second before it shows anything: the button
         // clicks and throbs meanwhile.
         layout::AnswerEachPress(button, layout::Mode::kCake, layout::Answer::kClickAndThrob);
       }});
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
  add("CakeMixing", MixingStandIn);  // until the mixing scene lands
  add("CakeBaking", BuildCakeBakingScene);
  add("CakeDecoration", BuildDecorationScene);
  return list;
}

}  // namespace scenes
