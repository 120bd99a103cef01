#include "pizza/toppings/toppings_layout.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/flow/ui_button.h"
#include "core/game_manager.h"
#include "core/idle/hint_on_wait.h"
#include "core/layout/press_answer.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "core/menu/in_game_menu_layout.h"
#include "pizza/pieces/topping_pieces.h"
#include "pizza/pieces/topping_rows.h"
#include "pizza/selection/pizza_rows.h"
#include "pizza/toppings/addon_drag.h"
#include "pizza/toppings/cheese_cutter_drag.h"
#include "pizza/toppings/ingredients_addition.h"
#include "pizza/toppings/ketchup_drag.h"
#include "pizza/toppings/topping_fields.h"
#include "pizza/toppings/toppings_names.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/image.h"

using engine::Vec2;
using layout::GameObject;
using layout::Marker;
namespace names = toppings::names;

namespace {

// --- Geometry, in design pixels from the screen's centre -----------------------------------------

constexpr Vec2 kPizzaAt{-170, -50};
constexpr Vec2 kPizzaSize{560, 560};
// The pizza's trigger: its middle, so that a thing dropped on the crust's edge does not count.
constexpr Vec2 kPizzaArea{380, 380};
// Where the sauce bowl and the grater land, left of the pizza, and where the bowl pours from.
constexpr Vec2 kSauceBowlWaits{-720, -250};
constexpr Vec2 kSauceBowlPours{-330, 170};
constexpr Vec2 kGraterWaits{-720, -230};
// Off the bottom edge, where everything jumps in from.
constexpr float kOffstageY = -800;
// The board the bowls stand on, right of the pizza and below the settings button in the corner.
constexpr Vec2 kPanelAt{560, -90};
constexpr Vec2 kPanelSize{640, 820};
// The topping bowls' slots: two columns on the board, each bowl with its heaped handful wholly on
// it. Only one pizza's bowls show at once, so each family fills the slots from the first; the
// largest family has seven, and Next takes the eighth place. A topping's place in its family is
// both its slot and its spots on the pizza.
constexpr std::array<Vec2, 7> kSlots{
    {{430, 205}, {700, 205}, {430, 5}, {700, 5}, {430, -195}, {700, -195}, {430, -395}}};
static_assert(kSlots.size() == pizza_pieces::kSpotSets, "a slot for each set of spots");
constexpr Vec2 kBowlSize{240, 150};
constexpr Vec2 kHandfulSize{170, 110};
// A handful is a small target: its touch box is a finger's size.
constexpr Vec2 kHandfulArea{180, 170};
constexpr Vec2 kSauceBowlSize{260, 170};
constexpr Vec2 kGraterSize{200, 280};
constexpr Vec2 kNextAt{700, -395};
// The canvas lies at depth 0, this far in front of the camera.
constexpr float kCanvasDepth = 10;
// No sauce shows until the bowl pours; then it spreads out from the middle.
constexpr float kSauceStartScale = 0;

engine::ParticleEffect& Falling(GameObject& parent, Vec2 at, engine::Color color, float direction) {
  GameObject& spout = parent.engine().CreateObject("Falling", &parent);
  spout.localPosition = {at.x, at.y, 0};
  auto& effect = spout.AddComponent<engine::ParticleEffect>();
  effect.playOnAwake = false;
  effect.Stop();
  effect.emissionRate = 60;
  effect.lifetime = {0.5f, 0.7f};
  effect.startSpeed = {260, 340};
  effect.direction = direction;
  effect.spread = 12;
  effect.startSize = {18, 30};
  effect.startColor = color;
  effect.endAlpha = 0.6f;
  effect.picture = "dough_speck";
  return effect;
}

std::shared_ptr<engine::AnimationClip> GratingClip() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = 0.3f;
  clip->loop = true;
  clip->Curve("", engine::AnimatedProperty::kRotationZ, {{0, -6}, {0.15f, 6}, {0.3f, -6}});
  return clip;
}

std::string ShapeKey() {
  return pizza_pieces::kShapeKeys[static_cast<size_t>(pizza_pieces::ChosenShape())];
}

void BuildPizza(layout::SceneKit& kit, GameObject& canvas, IngredientsAddition& scene) {
  GameObject& pizza = kit.Picture(canvas, names::kPizza, "pizza_base_round", kPizzaAt, kPizzaSize);
  pizza.AddComponent<engine::TouchArea>(kPizzaArea);
  scene.pizza = pizza;
  GameObject& sauce =
      kit.Picture(pizza, names::kSauceLayer, "pizza_sauce_round", {0, 0}, kPizzaSize);
  sauce.localScale = {kSauceStartScale, kSauceStartScale, 1};
  scene.ketchupObj = sauce;
  // The cheese for the chosen shape, and a few heaps of shreds that grow a step ahead of it.
  GameObject& cheese = kit.engine().CreateObject(names::kCheeseLayer, &pizza);
  kit.Picture(cheese, "Cheese0", "pizza_cheese_" + ShapeKey(), {0, 0}, kPizzaSize);
  const std::array<Vec2, 3> heaps{{{-80, 60}, {90, 40}, {0, -90}}};
  for (size_t i = 0; i < heaps.size(); ++i)
    kit.Picture(cheese, "Cheese" + std::to_string(i + 1), "toppings_cheese_shreds", heaps[i],
                {160, 120});
  for (size_t i = 0; i < cheese.childCount(); ++i)
    cheese.GetChild(i)->localScale = {0, 0, 1};
  scene.cheeseObj = cheese;
  for (size_t i = 0; i < topping_rows::kToppings.size(); ++i) {
    const topping_rows::ToppingRow& row = topping_rows::kToppings[i];
    GameObject& pieces =
        kit.engine().CreateObject(std::string(row.name) + names::kOnPizzaSuffix, &pizza);
    pizza_pieces::LayPieces(kit, pieces, row.raw, pizza_pieces::ChosenShape(), row.slot, row.name);
    pieces.SetActive(false);
    scene.toppingsOnPizza.emplace_back(pieces);
    if (const auto* fields = toppings::FieldsOf(static_cast<int>(i)))
      scene.*fields->onPizza = pieces;
  }
}

void BuildSauceBowl(layout::SceneKit& kit, GameObject& canvas, IngredientsAddition& scene) {
  GameObject& bowl = kit.Picture(canvas, names::kSauceBowl, "toppings_sauce_bowl",
                                 {kSauceBowlWaits.x, kOffstageY}, kSauceBowlSize);
  bowl.AddComponent<engine::TouchArea>(kSauceBowlSize).SetEnabled(false);
  // First child: the sauce in the bowl, which runs out as it pours.
  kit.Picture(bowl, "SauceInBowl", "toppings_sauce_in_bowl", {0, 40}, {220, 70});
  GameObject& glow = kit.Picture(bowl, "SauceBowlGlow", "toppings_glow", {0, 0}, {320, 230});
  auto& drag = bowl.AddComponent<KetchupDrag>();
  drag._doughMakingScript = scene;
  drag.Indicator = glow;
  drag.screenPoint = {0, 0, kCanvasDepth};
  drag.offsetValue = {0, -60};
  drag.par = Falling(bowl, {120, 60}, {0.85f, 0.12f, 0.08f, 1}, 225);
  scene.ketchupBowl = bowl;
  scene.ketchupBowlPos = Marker(canvas, "SauceBowlWaits", kSauceBowlWaits);
  scene.ketchupBowlPizaPos = Marker(canvas, "SauceBowlPours", kSauceBowlPours);
}

void BuildGrater(layout::SceneKit& kit, GameObject& canvas, IngredientsAddition& scene) {
  GameObject& grater = kit.Picture(canvas, names::kGrater, "toppings_grater",
                                   {kGraterWaits.x, kOffstageY}, kGraterSize);
  grater.AddComponent<engine::TouchArea>(kGraterSize).SetEnabled(false);
  auto& drag = grater.AddComponent<CheeseCutterDrag>();
  drag._ingredientsAdditionScript = scene;
  drag.screenPoint = {0, 0, kCanvasDepth};
  drag.offsetValue = {0, -60};
  drag.par = Falling(grater, {0, -120}, {1, 0.86f, 0.3f, 1}, 270);
  auto& motion = grater.AddComponent<engine::Animator>();
  motion.AddState("Grating", GratingClip());
  motion.defaultState = "Grating";
  motion.SetEnabled(false);
  scene.cheeseCutter = grater;
  scene.cheeseCutterPos = Marker(canvas, "GraterWaits", kGraterWaits);
}

// Whether the chosen pizza offers the topping; an unknown pizza offers them all.
bool Offered(const topping_rows::ToppingRow& row) {
  const int pizza = GameManager::Instance().selectedPizza;
  return !pizza_rows::IsPizza(pizza) || row.pizzas.Has(pizza);
}

void BuildToppingBowls(layout::SceneKit& kit, GameObject& canvas, IngredientsAddition& scene) {
  // The chosen pizza's bowls fill the slots from the first, with no gaps; the others keep their
  // place in their family.
  size_t nextFree = 0;
  for (size_t i = 0; i < topping_rows::kToppings.size(); ++i) {
    const topping_rows::ToppingRow& row = topping_rows::kToppings[i];
    size_t slotIndex = static_cast<size_t>(row.slot);
    if (Offered(row) && nextFree < kSlots.size()) slotIndex = nextFree++;
    const Vec2 slot = kSlots[slotIndex];
    GameObject& bowl = kit.Picture(canvas, std::string(row.name) + names::kBowlSuffix,
                                   "toppings_bowl", {slot.x, kOffstageY}, kBowlSize);
    GameObject& handful = kit.Picture(bowl, std::string(row.name) + names::kHandfulSuffix,
                                      row.handful, {0, 30}, kHandfulSize);
    handful.AddComponent<engine::TouchArea>(kHandfulArea);
    auto& drag = handful.AddComponent<AddonDrag>();
    drag._ingredientsAddition = scene;
    drag.topping = static_cast<int>(i);
    drag.screenPoint = {0, 0, kCanvasDepth};
    drag.offsetValue = {0, -60};
    // The bowl's front rim, over the handful resting in it.
    kit.Picture(bowl, "Rim", "toppings_bowl_front", {0, 0}, kBowlSize);
    GameObject& landing = Marker(canvas, std::string(row.name) + "Slot", slot);
    scene.toppingBowls.emplace_back(bowl);
    scene.toppingSlots.emplace_back(landing);
    scene.allItemsList.emplace_back(bowl);
    if (const auto* fields = toppings::FieldsOf(static_cast<int>(i))) {
      drag.*fields->flag = true;
      scene.*fields->bowl = bowl;
      scene.*fields->slot = landing;
    }
  }
}

}  // namespace

void BuildToppingsScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "toppings_bg");

  auto& scene = engine.CreateObject("IngredientsAddition").AddComponent<IngredientsAddition>();
  for (const char* shape : pizza_pieces::kShapeKeys) {
    scene.shapeSp.push_back(std::string("pizza_base_") + shape);
    scene.ketchupSp.push_back(std::string("pizza_sauce_") + shape);
  }
  kit.Picture(canvas, "ToppingsPanel", "toppings_panel", kPanelAt, kPanelSize);
  BuildPizza(kit, canvas, scene);
  BuildToppingBowls(kit, canvas, scene);
  BuildSauceBowl(kit, canvas, scene);
  BuildGrater(kit, canvas, scene);

  GameObject& hand = kit.Picture(canvas, names::kHintHand, "hand", {0, 0}, {140, 160});
  hand.GetComponent<engine::Image>()->pivot = {0.34f, 0.94f};
  hand.SetActive(false);
  scene.handIndicator = hand;
  // Picked up and put back, a thing has lost its hand: a wait brings the hand back to it.
  auto& again = scene.gameObject().AddComponent<idle::HintOnWait>();
  again.hint = hand;
  again.progress = [toppings = engine::Ref<IngredientsAddition>(scene)]() -> std::optional<double> {
    const int step = toppings ? toppings->WaitingStep() : -1;
    if (step < 0) return std::nullopt;
    return step;
  };
  // Shown through the scene's own hint, which slides from the thing that waits.
  again.aim = [toppings = engine::Ref<IngredientsAddition>(scene)](GameObject& hand) {
    hand.SetActive(false);
    if (toppings) toppings->HintAgain();
  };

  GameObject& home = kit.Button(canvas, names::kHome, "btn_home", {-850, 450}, {180, 180}, scene,
                                &IngredientsAddition::Home);
  // Home waits 2.5 s before it leaves: it clicks and throbs until then.
  layout::AnswerEachPress(home, layout::Mode::kPizza, layout::Answer::kClickAndThrob);
  scene.Loading = kit.LoadingPanel(names::kNextScene);
  GameObject& next = kit.Button(canvas, names::kNext, "btn_next", kNextAt, {200, 200});
  next.AddComponent<UiButton>().Loading = scene.Loading;
  next.SetActive(false);
  scene.NextBtn = next;
  layout::AddInGameMenu(kit);
  kit.Fade();
}
