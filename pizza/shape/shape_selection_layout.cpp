#include "pizza/shape/shape_selection_layout.h"

#include <array>

#include "core/carousel/carousel_arrows.h"
#include "core/layout/press_answer.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "pizza/shape/shape_selection.h"
#include "pizza/shape/shape_selection_names.h"
#include "platform/ui/button.h"

using layout::GameObject;
namespace names = shape::names;

namespace {

struct Shape {
  const char* picture;
  const char* name;
};

// In paging order; a card's place is also the shape index it chooses, which picks the cutter
// and the shaped dough of the rolling scene.
constexpr std::array<Shape, ShapeSelection::kShapeCount> kShapes{{
    {"shape_card_round", "Round"},
    {"shape_card_square", "Square"},
    {"shape_card_heart", "Heart"},
    {"shape_card_star", "Star"},
    {"shape_card_flower", "Flower"},
}};

constexpr layout::Vec2 kCardAt{0, 60};
constexpr layout::Vec2 kCardSize{620, 620};
// On the ribbon across the foot of the card; a child of the card, so it pages along with it.
constexpr layout::Vec2 kNameAt{0, -210};
// Beside the card over the plain stripes; the card's pop to 1.2 stays clear of them.
constexpr float kArrowX = 500;
constexpr layout::Vec2 kArrowSize{200, 200};

}  // namespace

void BuildShapeSelectionScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "shape_bg");

  auto& selection = engine.CreateObject("ShapeSelection").AddComponent<ShapeSelection>();

  for (int index = 0; index < ShapeSelection::kShapeCount; ++index) {
    const Shape& shape = kShapes[static_cast<size_t>(index)];
    GameObject& card = kit.Button(canvas, names::Card(index), shape.picture, kCardAt, kCardSize,
                                  selection, &ShapeSelection::SelectShape, index);
    kit.Label(card, "NameLabel", shape.name, kNameAt, 64, layout::kInk, {460, 90});
    // The first card is on show when the scene opens; the others wait small, as paging leaves
    // them.
    if (index > 0) {
      card.localScale = {0.3f, 0.3f, 1};
      card.SetActive(false);
    }
    selection.allBtns.push_back(card);
  }

  GameObject& next = kit.Button(canvas, names::kNext, "btn_next", {kArrowX, kCardAt.y}, kArrowSize,
                                selection, &ShapeSelection::Next);
  GameObject& back = kit.Button(canvas, names::kBack, "btn_prev", {-kArrowX, kCardAt.y}, kArrowSize,
                                selection, &ShapeSelection::Back);
  auto& arrows = selection.gameObject().AddComponent<CarouselArrowsOf<ShapeSelection>>();
  arrows.carousel = selection;
  arrows.next = *next.GetComponent<engine::Button>();
  arrows.back = *back.GetComponent<engine::Button>();
  GameObject& home = kit.Button(canvas, names::kHome, "btn_home", {-820, 420}, {180, 180},
                                selection, &ShapeSelection::Home);
  // Paging and going home make no sound of their own; the arrows and Home click, and Home,
  // which waits before it leaves, throbs until it does.
  layout::AnswerEachPress(next, layout::Mode::kPizza);
  layout::AnswerEachPress(back, layout::Mode::kPizza);
  layout::AnswerEachPress(home, layout::Mode::kPizza, layout::Answer::kClickAndThrob);

  selection.Loading = kit.LoadingPanel(names::kNextScene);
  kit.Fade();
}
