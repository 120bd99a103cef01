#include "frontend/mode_selection/mode_selection_layout.h"

#include "core/idle/idle_breath.h"
#include "core/layout/press_answer.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "core/menu/in_game_menu_layout.h"
#include "frontend/mode_selection/mode_selection.h"

using layout::GameObject;

void BuildModeSelectionScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "bg_mode");

  auto& mode = engine.CreateObject("ModeSelection").AddComponent<ModeSelection>();
  GameObject& pizza = kit.Button(canvas, "PizzaButton", "card_pizza_mode", {-420, 30}, {560, 640},
                                 mode, &ModeSelection::Pizza);
  kit.Label(pizza, "Label", "Pizza", {0, -385}, 84, layout::kInk, {500, 120});
  GameObject& cake = kit.Button(canvas, "CakeButton", "card_cake_mode", {420, 30}, {560, 640}, mode,
                                &ModeSelection::Cake);
  kit.Label(cake, "Label", "Cake", {0, -385}, 84, layout::kInk, {500, 120});
  GameObject& home = kit.Button(canvas, "HomeButton", "btn_home", {-820, 420}, {180, 180}, mode,
                                &ModeSelection::Home);
  // The three are silent by design. The cards leave at once, which answers them; Home waits
  // before it leaves, so it throbs until it does.
  layout::AnswerEachPress(home, layout::Mode::kPizza, layout::Answer::kThrob);
  // The two cards breathe, each inviting a tap.
  pizza.AddComponent<My_IdleBreath>().is_level_1 = true;
  cake.AddComponent<unicorn::My_IdleBreathUnicorn>().is_level_2 = true;
  layout::AddInGameMenu(kit);
  kit.Fade();
}
