/*
 * Builds the two main menus out of pictures, buttons and components. Each builder opens a canvas,
 * hangs up the title with its opening and closing clips, creates a separate object for the menu
 * logic, and wires the buttons to that object's methods. A way out through a loading screen needs
 * a panel made for its target scene: the play button finds its panel in the menu's Loading field,
 * while the cake button and the cake menu's Home hold theirs in a UiButton. The in-game menu and
 * the fade are added last.
 */
#include "frontend/main_menu/main_menu_layout.h"

#include "core/flow/loading_screen.h"
#include "core/flow/scene_animation.h"
#include "core/flow/ui_button.h"
#include "core/gate/parents_gate_layout.h"
#include "core/idle/idle_breath.h"
#include "core/idle/popup.h"
#include "core/idle/shakers.h"
#include "core/idle/spin.h"
#include "core/layout/press_answer.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "core/menu/in_game_menu_layout.h"
#include "core/scene_names.h"
#include "core/settings.h"
#include "frontend/main_menu/main_menu.h"

using layout::GameObject;

namespace {
// The grown-ups' buttons share the bottom-right row, clear of the shelves and bunting up top.
constexpr layout::Vec2 kPrivacyAt{340, -400};

// The title drops in from above when the scene opens; the clip switches its animator off when
// done. The closing clip lifts it away again.
void AddTitleAnimation(GameObject& title, float restingY) {
  auto opening = std::make_shared<engine::AnimationClip>();
  // The duration, the last key and the event time belong together; if one changes, the others have
  // to follow, or the event no longer falls on the end of the movement.
  opening->duration = 0.8f;
  // For a restingY of 260 the title starts at 760, sinks to 240 at 0.6 s and comes back up to 260
  // at 0.8 s, a small rebound of 20.
  opening
      ->Curve("", engine::AnimatedProperty::kPositionY,
              {{0, restingY + 500}, {0.6f, restingY - 20}, {0.8f, restingY}})
      .Event(0.8f, "AnimatorOff");
  auto closing = std::make_shared<engine::AnimationClip>();
  closing->duration = 0.6f;
  // Starts at the height where the opening clip ends, so the title does not jump: from 260 it
  // rises to 760 in 0.6 s, and the event fires on the last key.
  closing->Curve("", engine::AnimatedProperty::kPositionY, {{0, restingY}, {0.6f, restingY + 500}})
      .Event(0.6f, "OnEndAnimation");
  auto& animator = title.AddComponent<engine::Animator>();
  animator.AddState("loadingStart", opening);
  animator.AddState("loadingEnd", closing);
}
}  // namespace

void BuildMainMenuScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "bg_menu");
  GameObject& title = kit.Picture(canvas, "Logo", "logo_tinykitchen", {0, 260}, {900, 360});
  title.AddComponent<LoaderUnLoader>();
  title.AddComponent<LoadingAnimHandler>();
  AddTitleAnimation(title, 260);
  kit.Picture(canvas, "Chef", "chef", {-640, -200}, {420, 560}).AddComponent<My_Shaker>();
  // The star is a child of the title, so it drops in and lifts away together with it.
  kit.Picture(title, "Star", "star", {420, 130}, {110, 110}).AddComponent<DoTweenRotation>();

  GameObject& menuObject = engine.CreateObject("MainMenu");
  auto& menu = menuObject.AddComponent<MainMenu>();
  menu.moreGames = std::string(settings::kDeveloperPageUrl);
  menu.pp_link = std::string(settings::kPrivacyPolicyUrl);
  // The level report sits on the menu object, so it is logged each time this menu starts.
  menuObject.AddComponent<LevelCompleteAnalytics>();

  // AddComponent returns the new component, so the flag at the end of the chain is set on the
  // breath and not on the button.
  kit.Button(canvas, "PlayButton", "btn_play", {0, -180}, {360, 360}, menu,
             &MainMenu::ClickPlayButton)
      .AddComponent<My_IdleBreath>()
      .is_level_2 = true;
  // Together with the privacy button the row stands at x 340, 560 and 780: buttons 200 wide in
  // steps of 220, which leaves gaps of 20.
  kit.Button(canvas, "RateButton", "btn_rate", {560, -400}, {200, 200}, menu, &MainMenu::RateUs);
  kit.Button(canvas, "MoreGamesButton", "btn_more", {780, -400}, {200, 200}, menu,
             &MainMenu::MoreGames);
  kit.Button(canvas, "PrivacyButton", "btn_privacy", kPrivacyAt, {200, 200}, menu,
             &MainMenu::PrivacyPolicy);

  // The cake party: a scene button through a loading screen of its own.
  GameObject& cakeButton =
      kit.Button(canvas, "CakeMenuButton", "btn_cake_menu", {620, -130}, {240, 240});
  cakeButton.AddComponent<My_Popup>().time = 0.8f;
  // ClickPlayButton switches this panel on; with the field empty, a press would click and fade but
  // lead nowhere.
  menu.Loading = kit.LoadingPanel(scene_names::kModeSelection);
  GameObject& cakeLoading = kit.LoadingPanel(scene_names::kCakeSplash);
  // Both panels come from the same kit call, so a name of its own tells this one from the play
  // button's panel.
  cakeLoading.SetName("CakeLoadingScreen");
  cakeButton.AddComponent<UiButton>().Loading = cakeLoading;

  layout::AddInGameMenu(kit);
  kit.Fade();
}

void BuildCakeMainMenuScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "bg_cake_menu", layout::Mode::kCake);
  GameObject& title = kit.Picture(canvas, "Logo", "logo_cake", {0, 260}, {900, 360});
  title.AddComponent<LoaderUnLoaderUnicorn>();
  title.AddComponent<LoadingAnimHandler>();
  AddTitleAnimation(title, 260);
  kit.Picture(title, "Star", "star", {420, 130}, {110, 110})
      .AddComponent<unicorn::DoTweenRotationUnicorn>();

  GameObject& menuObject = engine.CreateObject("MainMenuUnicorn");
  auto& menu = menuObject.AddComponent<unicorn::MainMenu>();
  menu.moreGames = std::string(settings::kDeveloperPageUrl);
  menu.PP_Link = std::string(settings::kPrivacyPolicyUrl);

  kit.Button(canvas, "PlayButton", "btn_play", {0, -180}, {360, 360}, menu,
             &unicorn::MainMenu::ClickOnPlay)
      .AddComponent<unicorn::My_IdleBreathUnicorn>()
      .is_level_2 = true;
  // The cake menu has no rating operation, so the middle place of the row, x 560, stays empty and
  // the other two buttons keep the positions they have in the pizza menu.
  kit.Button(canvas, "MoreGamesButton", "btn_more", {780, -400}, {200, 200}, menu,
             &unicorn::MainMenu::ClickMoreGames);
  kit.Button(canvas, "PrivacyButton", "btn_privacy", kPrivacyAt, {200, 200}, menu,
             &unicorn::MainMenu::ClickPrivacyPolicy);
  // The way back from here to the choice of pizza or cake: Home leads to the mode selection
  // through a loading screen of its own, as the pizza menu's cake button leads here.
  GameObject& home = kit.Button(canvas, "HomeButton", "btn_home", {-820, 420}, {180, 180});
  home.AddComponent<UiButton>().Loading = kit.LoadingPanel(scene_names::kModeSelection);
  layout::AnswerEachPress(home, layout::Mode::kCake);
  layout::AddInGameMenuUnicorn(kit);
  kit.Fade();
}
