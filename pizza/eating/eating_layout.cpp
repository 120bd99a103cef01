#include "pizza/eating/eating_layout.h"

#include <array>
#include <cmath>
#include <string>
#include <type_traits>

#include "ads/ads_layout.h"
#include "core/flow/loading_screen.h"
#include "core/idle/hint_hand.h"
#include "core/idle/hint_on_wait.h"
#include "core/layout/press_answer.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "core/menu/in_game_menu_layout.h"
#include "pizza/eating/eating_names.h"
#include "pizza/eating/eating_scene.h"
#include "pizza/eating/eating_toppings.h"
#include "pizza/eating/tap_to_eat.h"
#include "pizza/pieces/topping_pieces.h"
#include "pizza/pieces/topping_rows.h"
#include "platform/input/touch_area.h"
#include "platform/particles/particle_effect.h"

using layout::GameObject;
using layout::Marker;
using layout::Vec2;
namespace names = eating::names;

namespace {

// --- Geometry, in design pixels from the screen's centre -----------------------------------------

// The pizza lies on its plate left of the middle; the slice panel stands on the right, clear of
// the settings button in the corner, and slides off past the right edge once a choice is made.
constexpr Vec2 kPizzaAt{-160, -60};
constexpr Vec2 kPlateSize{760, 760};
constexpr Vec2 kPizzaSize{580, 580};
constexpr Vec2 kPanelAt{540, -40};
constexpr Vec2 kPanelSize{380, 900};
constexpr Vec2 kPanelOut{1400, -40};
constexpr float kFirstButtonY = 270, kButtonStep = -190;
constexpr Vec2 kSliceButtonSize{200, 170};
// Cut lines run through the middle of the pizza, a quarter turn apart in halves.
constexpr int kLinesPerShape = 4;
constexpr float kLineLength = 600;
// The bite spots: a ring near the crust, then the middle, in the order they are eaten.
constexpr int kRimSpots = 8, kInnerSpots = 4;
// The rim ring runs inside the narrowest crust of each shape: the star's waists and the
// heart's cleft come far closer to the middle than a round crust.
constexpr std::array<float, pizza_pieces::kShapeCount> kRimRadiusOf{205, 205, 105, 105, 205};
constexpr float kInnerRadius = 85;
constexpr Vec2 kSpotArea{170, 170};
// The whole pizza, under its spots: what they leave once bitten.
constexpr Vec2 kBitesArea{560, 560};
constexpr Vec2 kBiteSize{200, 200};
// Where the bite hand starts its slide from, beside the spot it points at.
constexpr Vec2 kBiteHandFrom{90, -110};

constexpr float kPi = 3.14159265f;

// Angles run counter-clockwise from the right: 0 gives (radius, 0) and 90 gives (0, radius).
Vec2 Around(float radius, float degrees) {
  const float a = degrees * kPi / 180;
  return {radius * std::cos(a), radius * std::sin(a)};
}

// One topping group on one shape, laid on the spots it had on the raw pizza.
GameObject& ToppingPieces(layout::SceneKit& kit, GameObject& pizza,
                          const topping_rows::ToppingRow& topping, int shape) {
  GameObject& pieces =
      Marker(pizza, std::string(topping.baked)
                        .append("_")
                        .append(pizza_pieces::kShapeKeys[static_cast<size_t>(shape)]));
  pizza_pieces::LayPieces(kit, pieces, topping.baked, shape, topping.slot, "Piece");
  pieces.SetActive(false);
  return pieces;
}

void CuttingSet(layout::SceneKit& kit, GameObject& pizza, int shape, EatingScene::Objects& lines,
                EatingScene::Objects& markers) {
  for (int k = 0; k < kLinesPerShape; ++k) {
    // Across first, then up and down, then the diagonals: each cut doubles the slices evenly.
    constexpr float kAngles[kLinesPerShape] = {0, 90, 45, 135};
    const float along = kAngles[k];
    const Vec2 start = Around(-kLineLength / 2, along);
    const Vec2 end = Around(kLineLength / 2, along);
    const std::string id = std::to_string(shape) + "_" + std::to_string(k);
    // The line grows from the knife's start along its own height.
    GameObject& line =
        kit.Picture(pizza, names::kCutLinePrefix + id, "eating_cut_line", start, {14, kLineLength});
    line.GetComponent<engine::Image>()->pivot = {0.5f, 0};
    line.GetComponent<engine::Image>()->size = {14, kLineLength};
    line.localEulerAngles = {0, 0, along - 90};
    line.localScale = {1, 0, 1};
    lines.push_back(line);
    for (const Vec2 at : {start, end}) {
      GameObject& marker = Marker(pizza, "KnifeMarker" + id, at);
      marker.localEulerAngles = {0, 0, along - 90};
      markers.push_back(marker);
    }
  }
}

void SlicesPanel(layout::SceneKit& kit, GameObject& canvas, EatingScene& eating) {
  GameObject& panel =
      kit.Picture(canvas, names::kSlicesGrid, "eating_slices_panel", kPanelAt, kPanelSize);
  eating.slicesGrid = panel;
  eating.gridOutPos = Marker(canvas, "GridOutPos", kPanelOut);
  kit.Label(panel, "SlicesTitle", "Slices?", {0, 390}, 56, layout::kInk, {340, 90});
  GameObject* second = nullptr;
  for (int n = 1; n <= kLinesPerShape; ++n) {
    GameObject& button = kit.Button(panel, names::kSliceButtonPrefix + std::to_string(n),
                                    "eating_slices_" + std::to_string(2 * n),
                                    {0, kFirstButtonY + kButtonStep * static_cast<float>(n - 1)},
                                    kSliceButtonSize, eating, &EatingScene::SelecNumberOfSlices, n);
    layout::AnswerEachPress(button, layout::Mode::kPizza);
    if (n == 2) second = &button;
  }
  GameObject& hand = kit.Picture(panel, names::kGridHand, "hand", {-150, 120}, {140, 160});
  hand.GetComponent<engine::Image>()->pivot = {0.34f, 0.94f};
  auto& slide = hand.AddComponent<HintHand>();
  slide.from = Marker(panel, "GridHandFrom", {-150, 120});
  slide.to = *second;
  hand.SetActive(false);
  eating.gridHandIndicator = hand;
}

// Once the pizza is cut, a hand shows where to bite (the prompt says it in words), and again
// on a spot still to bite whenever the child waits.
void BiteHint(layout::SceneKit& kit, GameObject& canvas, EatingScene& eating) {
  GameObject& from = Marker(canvas, "BiteHandFrom");
  GameObject& hand = kit.Picture(canvas, names::kBiteHand, "hand", {}, {140, 160});
  hand.GetComponent<engine::Image>()->pivot = {0.34f, 0.94f};
  auto& slide = hand.AddComponent<HintHand>();
  slide.from = from;
  hand.SetActive(false);
  auto& again = eating.gameObject().AddComponent<idle::HintOnWait>();
  again.hint = hand;
  again.firstAfterSeconds = 0;
  again.progress = [scene = engine::Ref<EatingScene>(eating)]() -> std::optional<double> {
    if (!scene || !scene->canEat || scene->autoEaten) return std::nullopt;
    if (const GameObject* overlay = scene->LoadingNew.get(); overlay && overlay->activeSelf())
      return std::nullopt;
    return scene->tapCounter;
  };
  again.aim = [scene = engine::Ref<EatingScene>(eating), slide = engine::Ref<HintHand>(slide),
               from = engine::Ref<GameObject>(from)](GameObject&) {
    if (!scene || !slide || !from) return;
    // The spot still to bite nearest the words, on the right: the steam rises over the top.
    GameObject* target = nullptr;
    for (const auto& spot : scene->tapObjects) {
      if (!spot || eating::Bitten(*spot)) continue;
      if (!target || spot->localPosition.x > target->localPosition.x + 1) target = spot.get();
    }
    if (!target) return;
    slide->to = *target;
    // In the canvas's design pixels: the spots lie on the pizza, which lies unscaled on it.
    from->localPosition = {kPizzaAt.x + target->localPosition.x + kBiteHandFrom.x,
                           kPizzaAt.y + target->localPosition.y + kBiteHandFrom.y, 0};
  };
}

// The bite spots of the chosen shape.
void BiteSpots(layout::SceneKit& kit, GameObject& pizza, EatingScene& eating) {
  const float rimRadius = kRimRadiusOf[static_cast<size_t>(pizza_pieces::ChosenShape())];
  for (int i = 0; i < kRimSpots + kInnerSpots; ++i) {
    const bool rim = i < kRimSpots;
    const Vec2 at = rim ? Around(rimRadius, 90 - 45.0f * static_cast<float>(i))
                        : Around(kInnerRadius, 45 - 90.0f * static_cast<float>(i - kRimSpots));
    GameObject& spot = Marker(pizza, names::kBiteSpotPrefix + std::to_string(i), at);
    spot.AddComponent<engine::TouchArea>(kSpotArea);
    spot.AddComponent<TapToEat>()._eatingScript = eating;
    GameObject& mask = kit.Picture(spot, names::kBiteMask, "eating_bite", {}, kBiteSize);
    mask.localEulerAngles = {0, 0, 90 - 45.0f * static_cast<float>(i)};
    mask.SetActive(false);
    eating.tapObjects.push_back(spot);
  }
}

GameObject& Celebration(GameObject& canvas) {
  GameObject& object = Marker(canvas, names::kCelebration, kPizzaAt + Vec2{0, 120});
  auto& stars = object.AddComponent<engine::ParticleEffect>();
  stars.picture = "star";
  stars.loop = false;
  stars.duration = 1;
  stars.burstCount = 40;
  stars.emissionRate = 0;
  stars.lifetime = {1.2f, 1.8f};
  stars.startSpeed = {300, 600};
  stars.spread = 160;
  stars.gravity = {0, -500};
  stars.startSize = {40, 70};
  stars.rotationSpeed = {-180, 180};
  object.SetActive(false);
  return object;
}

GameObject& ShortLoading(layout::SceneKit& kit) {
  GameObject& panel = kit.FullScreen(kit.LoadingCanvas(), names::kLoadingNew, "loading_panel");
  panel.GetComponent<engine::Image>()->raycastTarget = true;
  auto& loading = panel.AddComponent<::LoadingNew>();
  loading.LoadingObject = panel;
  kit.StirringWhisk(panel);
  loading.FillBar = kit.FillBar(panel, "LoadingBar", {0, -380});
  panel.SetActive(false);
  return panel;
}

}  // namespace

void BuildEatingScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "eating_bg");
  auto& eating = engine.CreateObject("EatingScene").AddComponent<EatingScene>();

  kit.Picture(canvas, "Plate", "eating_plate", kPizzaAt, kPlateSize);
  GameObject& pizza = Marker(canvas, names::kPizza, kPizzaAt);
  pizza.AddComponent<engine::TouchArea>(kBitesArea);
  pizza.AddComponent<TapOnBitten>()._eatingScript = eating;
  for (const char* shape : pizza_pieces::kShapeKeys) {
    GameObject& base = kit.Picture(pizza, std::string("Base_") + shape,
                                   std::string("pizza_base_baked_") + shape, {}, kPizzaSize);
    base.SetActive(false);
    eating.AllPizza.push_back(base);
  }
  for (const char* shape : pizza_pieces::kShapeKeys) {
    GameObject& cheese = kit.Picture(pizza, std::string("Cheese_") + shape,
                                     std::string("pizza_cheese_baked_") + shape, {}, kPizzaSize);
    cheese.SetActive(false);
    eating.cheeseOfAllPizza.push_back(cheese);
  }
  eating.toppingsOfAllPizza.resize(topping_rows::kToppings.size());
  for (const auto& [topping, fields] : topping_rows::BakedInLayingOrder(eating::ToppingLists())) {
    const topping_rows::ToppingRow& row = topping_rows::kToppings[static_cast<size_t>(topping)];
    EatingScene::Objects& groups = eating.toppingsOfAllPizza[static_cast<size_t>(topping)];
    for (int shape = 0; shape < pizza_pieces::kShapeCount; ++shape)
      groups.emplace_back(ToppingPieces(kit, pizza, row, shape));
    if (fields) eating.*fields->list = groups;
  }
  EatingScene::Objects* lines[] = {&eating.p1_lines, &eating.p2_lines, &eating.p3_lines,
                                   &eating.p4_lines, &eating.p5_lines};
  EatingScene::Objects* markers[] = {&eating.p1_knifePositions, &eating.p2_knifePositions,
                                     &eating.p3_knifePositions, &eating.p4_knifePositions,
                                     &eating.p5_knifePositions};
  static_assert(std::extent_v<decltype(lines)> == pizza_pieces::kShapeCount,
                "a cutting set per shape");
  for (int shape = 0; shape < pizza_pieces::kShapeCount; ++shape)
    CuttingSet(kit, pizza, shape, *lines[shape], *markers[shape]);
  BiteSpots(kit, pizza, eating);

  // Off the hot pizza, until the bites stop it.
  eating.smoke = kit.RisingSteam(canvas, kPizzaAt + Vec2{0, 60});
  GameObject& knife = kit.Picture(canvas, names::kKnife, "eating_knife", kPizzaAt, {150, 260});
  // The wheel's middle runs along the cut.
  knife.GetComponent<engine::Image>()->pivot = {0.5f, 0.2f};
  knife.SetActive(false);
  eating.knife = knife;
  SlicesPanel(kit, canvas, eating);
  eating.particle = Celebration(canvas);
  // Beside the pizza, where the slice panel stood, clear of the wall's edge.
  GameObject& prompt = kit.Label(canvas, names::kPrompt, "Tap the pizza to take a bite!", {620, 40},
                                 64, layout::kInk, {520, 260});
  prompt.SetActive(false);
  eating.eatTxtOnScreen = prompt;
  BiteHint(kit, canvas, eating);

  GameObject& home = kit.Button(canvas, names::kHome, "btn_home", {-820, 420}, {180, 180}, eating,
                                &EatingScene::Home);
  // Home waits before it leaves: it clicks and throbs until it does.
  layout::AnswerEachPress(home, layout::Mode::kPizza, layout::Answer::kClickAndThrob);

  eating.LoadingNew = ShortLoading(kit);
  eating.Loading = kit.LoadingPanel(names::kNextScene);
  ads_layout::InterstitialOnLeaving(*eating.Loading);
  layout::AddInGameMenu(kit);
  kit.Fade();
}
