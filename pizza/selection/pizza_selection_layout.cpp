#include "pizza/selection/pizza_selection_layout.h"

#include <array>
#include <string>

#include "core/carousel/carousel_arrows.h"
#include "core/layout/press_answer.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "pizza/selection/pizza_selection.h"
#include "platform/ui/button.h"

using layout::GameObject;

namespace {

struct Pizza {
  const char* picture;
  const char* name;
};

// In paging order; a card's place is also the pizza index it chooses.
constexpr std::array<Pizza, PizzaSelection::kPizzaCount> kPizzas{{
    {"card_pizza_pepperoni", "Pepperoni"},
    {"card_pizza_fajita", "Fajita"},
    {"card_pizza_chicago", "Chicago"},
    {"card_pizza_italian", "Italian"},
    {"card_pizza_mamamia", "Mama Mia Classic"},
    {"card_pizza_hawaiian", "Hawaiian"},
    {"card_pizza_supreme", "Supreme"},
    {"card_pizza_texan", "Texan"},
}};

constexpr layout::Vec2 kCardAt{0, 40};
constexpr layout::Vec2 kCardSize{620, 620};
// On the ribbon across the foot of the card; a child of the card, so it pages along with it.
constexpr layout::Vec2 kNameAt{0, -240};
// Beside the card, clear of the oven on the left; the card's pop to 1.2 stays clear of them.
constexpr float kArrowX = 470;
constexpr layout::Vec2 kArrowSize{200, 200};

}  // namespace

void BuildPizzaSelectionScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "bg_pizza_selection");

  auto& selection = engine.CreateObject("PizzaSelection").AddComponent<PizzaSelection>();

  for (int index = 0; index < PizzaSelection::kPizzaCount; ++index) {
    const Pizza& pizza = kPizzas[static_cast<size_t>(index)];
    GameObject& card =
        kit.Button(canvas, "PizzaCard" + std::to_string(index), pizza.picture, kCardAt, kCardSize,
                   selection, &PizzaSelection::SelectPizza, index);
    kit.Label(card, "NameLabel", pizza.name, kNameAt, 56, layout::kInk, {560, 90});
    // The first card is on show when the scene opens; the others wait small, as paging leaves
    // them.
    if (index > 0) {
      card.localScale = {0.3f, 0.3f, 1};
      card.SetActive(false);
    }
    selection.allBtns.push_back(card);
  }

  GameObject& next = kit.Button(canvas, "NextButton", "btn_next", {kArrowX, kCardAt.y}, kArrowSize,
                                selection, &PizzaSelection::Next);
  GameObject& back = kit.Button(canvas, "BackButton", "btn_prev", {-kArrowX, kCardAt.y}, kArrowSize,
                                selection, &PizzaSelection::Back);
  auto& arrows = selection.gameObject().AddComponent<CarouselArrowsOf<PizzaSelection>>();
  arrows.carousel = selection;
  arrows.next = *next.GetComponent<engine::Button>();
  arrows.back = *back.GetComponent<engine::Button>();
  GameObject& home = kit.Button(canvas, "HomeButton", "btn_home", {-820, 420}, {180, 180},
                                selection, &PizzaSelection::Home);
  // Paging and going home make no sound of their own; the arrows and Home click, and Home,
  // which waits before it leaves, throbs until it does.
  layout::AnswerEachPress(next, layout::Mode::kPizza);
  layout::AnswerEachPress(back, layout::Mode::kPizza);
  layout::AnswerEachPress(home, layout::Mode::kPizza, layout::Answer::kClickAndThrob);

  selection.Loading = kit.LoadingPanel("3GroceryShop");
  kit.Fade();
}
