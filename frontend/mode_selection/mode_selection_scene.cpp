/*
 * Lays out the screen where the player picks pizza or cake: a card for each with its label beneath
 * it, a home button, and the kit's fade added last. The buttons hold no logic of their own; a
 * press runs a method of the one ModeSelection component created here.
 */
#include "frontend/mode_selection/mode_selection_scene.h"

#include "core/layout/scene_kit.h"
#include "core/layout/sound_kit.h"
#include "frontend/mode_selection/mode_selection.h"

using layout::GameObject;

void BuildModeSelectionScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "bg_mode");

  auto& mode = engine.CreateObject("ModeSelection").AddComponent<ModeSelection>();
  auto call = [&mode](void (ModeSelection::*method)()) { return layout::Call(mode, method); };
  GameObject& pizza = kit.Button(canvas, "PizzaButton", "card_pizza_mode", {-420, 30}, {560, 640},
                                 call(&ModeSelection::Pizza));
  kit.Label(pizza, "Label", "Pizza", {0, -385}, 84);
  GameObject& cake = kit.Button(canvas, "CakeButton", "card_cake_mode", {420, 30}, {560, 640},
                                call(&ModeSelection::Cake));
  kit.Label(cake, "Label", "Cake", {0, -385}, 84);
  kit.Button(canvas, "HomeButton", "btn_home", {-820, 420}, {180, 180}, call(&ModeSelection::Home));
  kit.Fade();
}
