#include "pizza/shape/shape_selection_layout.h"

#include "core/carousel/carousel_layout.h"
#include "core/layout/press_answer.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "core/menu/in_game_menu_layout.h"
#include "pizza/shape/shape_selection.h"
#include "pizza/shape/shape_selection_names.h"
#include "platform/ui/button.h"

using layout::GameObject;
namespace names = shape::names;

namespace {

// In paging order; a card's place is also the shape index it chooses, which picks the cutter
// and the shaped dough of the rolling scene.
constexpr carousel::Card kShapes[ShapeSelection::kShapeCount] = {
    {"shape_card_round", "Round"}, {"shape_card_square", "Square"}, {"shape_card_heart", "Heart"},
    {"shape_card_star", "Star"},   {"shape_card_flower", "Flower"},
};

// The arrows beside the card over the plain stripes.
constexpr carousel::Look kLook{
    .cardAt = {0, 60}, .nameAt = {0, -210}, .nameSize = 64, .nameBox = {460, 90}, .arrowX = 500};

}  // namespace

void BuildShapeSelectionScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "shape_bg");

  auto& selection = engine.CreateObject("ShapeSelection").AddComponent<ShapeSelection>();

  carousel::LayCards(kit, canvas, selection, kShapes, kLook, names::Card,
                     &ShapeSelection::SelectShape);
  carousel::LayArrows(kit, canvas, selection, kLook, {names::kNext, names::kBack});
  GameObject& home = kit.Button(canvas, names::kHome, "btn_home", {-820, 420}, {180, 180},
                                selection, &ShapeSelection::Home);
  // Going home makes no sound of its own, and waits before it leaves: Home clicks and throbs
  // until it does.
  layout::AnswerEachPress(home, layout::Mode::kPizza, layout::Answer::kClickAndThrob);

  selection.Loading = kit.LoadingPanel(names::kNextScene);
  layout::AddInGameMenu(kit);
  kit.Fade();
}
