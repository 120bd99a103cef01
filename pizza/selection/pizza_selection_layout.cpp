#include "pizza/selection/pizza_selection_layout.h"

#include <array>
#include <string>

#include "ads/ads_layout.h"
#include "core/carousel/carousel_layout.h"
#include "core/layout/press_answer.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "core/menu/in_game_menu_layout.h"
#include "core/scene_names.h"
#include "pizza/selection/pizza_rows.h"
#include "pizza/selection/pizza_selection.h"
#include "platform/ui/button.h"

using layout::GameObject;

namespace {

// In paging order; a card's place is also the pizza index it chooses.
constexpr std::array<carousel::Card, pizza_rows::kPizzaCount> Cards() {
  std::array<carousel::Card, pizza_rows::kPizzaCount> cards{};
  for (size_t i = 0; i < cards.size(); ++i)
    cards[i] = {pizza_rows::kPizzas[i].card, pizza_rows::kPizzas[i].cardName};
  return cards;
}
constexpr auto kPizzas = Cards();

// The arrows beside the card, clear of the oven on the left.
constexpr carousel::Look kLook{
    .cardAt = {0, 40}, .nameAt = {0, -240}, .nameSize = 56, .nameBox = {560, 90}, .arrowX = 470};

}  // namespace

void BuildPizzaSelectionScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "bg_pizza_selection");

  auto& selection = engine.CreateObject("PizzaSelection").AddComponent<PizzaSelection>();

  carousel::LayCards(
      kit, canvas, selection, kPizzas, kLook,
      [](int index) { return "PizzaCard" + std::to_string(index); }, &PizzaSelection::SelectPizza);
  carousel::LayArrows(kit, canvas, selection, kLook);
  GameObject& home = kit.Button(canvas, "HomeButton", "btn_home", {-820, 420}, {180, 180},
                                selection, &PizzaSelection::Home);
  // Going home makes no sound of its own, and waits before it leaves: Home clicks and throbs
  // until it does.
  layout::AnswerEachPress(home, layout::Mode::kPizza, layout::Answer::kClickAndThrob);

  ads_layout::AddWatchVideoButton(kit, canvas, {740, -330});

  selection.Loading = kit.LoadingPanel(scene_names::kGroceryShop);
  layout::AddInGameMenu(kit);
  kit.Fade();
}
