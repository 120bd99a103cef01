#include "pizza/baking/baking_pizza_layout.h"

#include <array>
#include <string>

#include "ads/ads_layout.h"
#include "core/idle/hint_hand.h"
#include "core/layout/press_answer.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "core/menu/in_game_menu_layout.h"
#include "pizza/baking/baking_names.h"
#include "pizza/baking/baking_pizza.h"
#include "pizza/baking/round_pizza.h"
#include "pizza/pieces/topping_pieces.h"
#include "pizza/pieces/topping_rows.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/button.h"

using layout::GameObject;
using layout::Marker;
using layout::Vec2;
namespace names = baking::names;

namespace {

// --- Geometry, in design pixels from the screen's centre -----------------------------------------

// The oven stands on the counter at the right; its door covers the chamber, and its control
// strip on top carries the door button, the mark of what the next press does, On and Off.
constexpr Vec2 kOvenAt{260, -20};
constexpr Vec2 kChamberAt{260, -70};
constexpr Vec2 kOvenButtonAt{-10, 310};
constexpr Vec2 kMarkAt{140, 310};
// On and Off side by side, their touch boxes apart.
constexpr Vec2 kOnAt{395, 310};
constexpr Vec2 kOffAt{570, 310};
constexpr Vec2 kButtonSize{170, 170};
// Steam leaves the top of the door and rises between the mark and On.
constexpr Vec2 kSmokeAt{270, 170};
// The tray waits on the counter at the left and goes into the chamber smaller, as if further
// away; it comes back out to where it started.
constexpr Vec2 kTrayOutAt{-520, -200};
constexpr Vec2 kTrayInAt{260, -90};
constexpr float kTrayInScale = 0.6f;
constexpr float kPizzaScale = 0.85f;
// The bar lies on the wall above the tray, clear of the home button.
constexpr Vec2 kBarAt{-540, 170};
constexpr float kBarScale = 0.6f;
// Where a hint hand starts, from the control it points at: below and to the right, so the
// fingertip slides up onto it.
constexpr Vec2 kHandFrom{60, -90};

// --- The toppings
// ---------------------------------------------------------------------------------

using Group = engine::Ref<engine::GameObject> BakingPizza::*;
using OtherGroup = engine::Ref<engine::GameObject> RoundPizza::*;

// The toppings that the controller also keeps in fields of its own, under these object names;
// the others are named after their rows.
struct ToppingFields {
  int topping;
  const char* name;
  Group group;
  OtherGroup other;  // the same group on RoundPizza, for the pizzas that are not the classic one
  std::string BakingPizza::*bakedLook;  // for the toppings that change in the oven
};

using B = BakingPizza;
using R = RoundPizza;
using topping_rows::IndexOf;

constexpr std::array<ToppingFields, 20> kFields{{
    {IndexOf("Olives"), "Olives", &B::olivesObj, nullptr, &B::bakedOliveSp},
    {IndexOf("Capsicum"), "Capsicum", &B::capsicumObj, nullptr, &B::bakedCapsicumSp},
    {IndexOf("Pepperoni"), "Pepperoni", &B::peproniObj, nullptr, &B::bakedPeproniSp},
    {IndexOf("Mushrooms"), "Mushrooms", &B::mushroomObj, nullptr, &B::bakeMushroomSp},
    {IndexOf("HawaiianPepperoni"), "HawaiianPeperoni", &B::HawaiianPeperoniObj,
     &R::HawaiianPeperoniObj, nullptr},
    {IndexOf("HawaiianTomato"), "HawaiianTomato", &B::HawaiianTomatoObj, &R::HawaiianTomatoObj,
     nullptr},
    {IndexOf("HawaiianMiniOlives"), "HawaiianMiniOlives", &B::HawaiianMiniOlivesObj,
     &R::HawaiianMiniOlivesObj, nullptr},
    {IndexOf("HawaiianOlives"), "HawaiianOlives", &B::HawaiianOlivesObj, &R::HawaiianOlivesObj,
     nullptr},
    {IndexOf("SupremeCapsicum"), "SupremeCapsicum", &B::SupremeCapsicumObj, &R::SupremeCapsicumObj,
     nullptr},
    {IndexOf("SupremeLeaves"), "SupremeLeaves", &B::SupremeLeavesObj, &R::SupremeLeavesObj,
     nullptr},
    {IndexOf("SupremeMiniOlives"), "SupremeMiniOlives", &B::SupremeMiniOlivesObj,
     &R::SupremeMiniOlivesObj, nullptr},
    {IndexOf("SupremeOlives"), "SupremeOlives", &B::SupremeOlivesObj, &R::SupremeOlivesObj,
     nullptr},
    {IndexOf("SupremePepperoni"), "SupremePeperoni", &B::SupremePeperoniObj, &R::SupremePeperoniObj,
     nullptr},
    {IndexOf("TexanGreenCapsicum"), "TexanCapsicumGreen", &B::TexanCapsicumGreenObj,
     &R::TexanCapsicumGreenObj, nullptr},
    {IndexOf("TexanRedCapsicum"), "TexanCapsicumRed", &B::TexanCapsicumRedObj,
     &R::TexanCapsicumRedObj, nullptr},
    {IndexOf("TexanOrangeCapsicum"), "TexanCapsicumOrange", &B::TexanCapsicumOrangeObj,
     &R::TexanCapsicumOrangeObj, nullptr},
    {IndexOf("TexanLeaves"), "TexanLeaves", &B::TexanLeavesObj, &R::TexanLeavesObj, nullptr},
    {IndexOf("TexanMiniOlives"), "TexanMiniOlives", &B::TexanMiniOlivesObj, &R::TexanMiniOlivesObj,
     nullptr},
    {IndexOf("TexanOlives"), "TexanOlives", &B::TexanOlivesObj, &R::TexanOlivesObj, nullptr},
    {IndexOf("TexanPepperoni"), "TexanPeperoni", &B::TexanPeperoniObj, &R::TexanPeperoniObj,
     nullptr},
}};

static_assert(topping_rows::EachNamedOnce(kFields), "one entry per topping");

// A hand that slides onto the control, over and over, while it is shown.
GameObject& HandOn(layout::SceneKit& kit, GameObject& parent, const char* name, GameObject& target,
                   Vec2 targetAt, bool shown) {
  const Vec2 from = targetAt + kHandFrom;
  GameObject& hand = kit.Picture(parent, name, "hand", from, {140, 160});
  // The fingertip is the hand's point.
  hand.GetComponent<engine::Image>()->pivot = {0.34f, 0.94f};
  auto& slide = hand.AddComponent<HintHand>();
  slide.from = Marker(parent, std::string(name) + "From", from);
  slide.to = target;
  hand.SetActive(shown);
  return hand;
}

void LayOutPizza(layout::SceneKit& kit, GameObject& tray, BakingPizza& baking) {
  GameObject& pizza = kit.Picture(tray, names::kPizza, "pizza_base_round", {0, 0}, {480, 480});
  pizza.localScale = {kPizzaScale, kPizzaScale, 1};
  baking.pizza = pizza;
  baking.ketchupObj = kit.Picture(pizza, names::kSauce, "pizza_sauce_round", {0, 0}, {480, 480});
  baking.UnbakedcheeseObj =
      kit.Picture(pizza, names::kCheese,
                  std::string("pizza_cheese_") +
                      pizza_pieces::kShapeKeys[static_cast<size_t>(pizza_pieces::ChosenShape())],
                  {0, 0}, {480, 480});
  GameObject& baked =
      kit.Picture(pizza, names::kBakedCheese, "pizza_cheese_baked_round", {0, 0}, {480, 480});
  baked.SetActive(false);
  baking.bakedCheeseObj = baked;

  auto& others = pizza.AddComponent<RoundPizza>();
  baking.toppingGroups.resize(topping_rows::kToppings.size());
  for (const auto& [topping, fields] : topping_rows::BakedInLayingOrder(kFields)) {
    const topping_rows::ToppingRow& row = topping_rows::kToppings[static_cast<size_t>(topping)];
    const char* name = fields ? fields->name : row.name;
    GameObject& group = kit.engine().CreateObject(name, &pizza);
    pizza_pieces::LayPieces(kit, group, row.raw, pizza_pieces::ChosenShape(), row.slot, name);
    group.SetActive(false);
    baking.toppingGroups[static_cast<size_t>(topping)] = group;
    if (!fields) continue;
    baking.*fields->group = group;
    if (fields->other) others.*fields->other = group;
    if (fields->bakedLook) baking.*fields->bakedLook = row.baked;
  }
  for (const char* shape : pizza_pieces::kShapeKeys) {
    baking.shapeSp.push_back(std::string("pizza_base_") + shape);
    baking.ketchupSp.push_back(std::string("pizza_sauce_") + shape);
    baking.cheeseSp.push_back(std::string("pizza_cheese_baked_") + shape);
  }
}

// One cycle as long as the bar takes to fill, so the steam stops about when the bar is full.
constexpr layout::OvenSteamLook kSmoke{.emissionRate = 7,
                                       .lifetime = {1.4f, 1.8f},
                                       .startSpeed = {90, 140},
                                       .spread = 30,
                                       .startSize = {80, 130},
                                       .startAlpha = 0.85f,
                                       .onceFor = 4};

}  // namespace

void BuildPizzaBakingScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "baking_bg");
  auto& baking = engine.CreateObject("BakingPizza").AddComponent<BakingPizza>();

  kit.Picture(canvas, "Oven", "baking_oven", kOvenAt, {820, 820});
  GameObject& tray = kit.Picture(canvas, names::kTray, "baking_tray", kTrayOutAt, {640, 520});
  baking.pizzaTray = tray;
  LayOutPizza(kit, tray, baking);
  GameObject& trayIn = Marker(canvas, names::kTrayIn, kTrayInAt);
  trayIn.localScale = {kTrayInScale, kTrayInScale, 1};
  baking.pizzaTrayInPos = trayIn;
  baking.pizzaTrayOutPos = Marker(canvas, names::kTrayOut, kTrayOutAt);
  // Drawn over the tray in the chamber: shown, the oven is closed.
  baking.ovenCover =
      kit.Picture(canvas, names::kCover, "baking_oven_cover", kChamberAt, {660, 460});

  GameObject& ovenButton =
      kit.Button(canvas, names::kOvenButton, "baking_oven_button", kOvenButtonAt, kButtonSize,
                 baking, &BakingPizza::ClickOvenButton);
  baking.ovenBtn = *ovenButton.GetComponent<engine::Button>();
  // Every press swells the button, so that the press that opens the door again, silent by
  // design, is answered as well.
  layout::AnswerEachPress(ovenButton, layout::Mode::kPizza, layout::Answer::kPop);
  GameObject& on = kit.Button(canvas, names::kOn, "baking_btn_on", kOnAt, kButtonSize, baking,
                              &BakingPizza::OvenOn);
  GameObject& off = kit.Button(canvas, names::kOff, "baking_btn_off", kOffAt, kButtonSize, baking,
                               &BakingPizza::OvenOff);
  for (GameObject* spent : {&on, &off}) {
    spent->GetComponent<engine::Button>()->interactable = false;
    spent->GetComponent<engine::Image>()->color = {0.55f, 0.55f, 0.55f, 1};
  }
  baking.OnBtn = on;
  baking.OffBtn = off;

  // What the next press of the door button does: open, tray in, open, tray out.
  constexpr std::array<const char*, 4> kMarkPictures{"baking_mark_open", "baking_mark_in",
                                                     "baking_mark_open", "baking_mark_out"};
  std::array<GameObject*, 4> marks{};
  for (size_t i = 0; i < marks.size(); ++i) {
    marks[i] = &kit.Picture(canvas, names::kMarks[i], kMarkPictures[i], kMarkAt, {140, 140});
    marks[i]->SetActive(i == 0);
  }
  baking.ind_1 = *marks[0];
  baking.ind_2 = *marks[1];
  baking.ind_3 = *marks[2];
  baking.ind_4 = *marks[3];

  engine::Image& bar = kit.FillBar(canvas, names::kBar, kBarAt);
  bar.gameObject().parent()->localScale = {kBarScale, kBarScale, 1};
  baking.fillBar = bar;
  baking.smoke = kit.OvenSteam(canvas, names::kSmoke, kSmokeAt, kSmoke);

  GameObject& home = kit.Button(canvas, names::kHome, "btn_home", {-820, 420}, {180, 180}, baking,
                                &BakingPizza::Home);
  // Home waits before it leaves: it clicks and throbs until it does.
  layout::AnswerEachPress(home, layout::Mode::kPizza, layout::Answer::kClickAndThrob);

  // The first hand shows from the start; the second comes with the second mark, whose press it
  // points at; the others are shown by the controller at their turn.
  baking.HandIndicator = HandOn(kit, canvas, names::kHands[0], ovenButton, kOvenButtonAt, true);
  baking.HandIndicator2 =
      HandOn(kit, *marks[1], names::kHands[1], ovenButton, kOvenButtonAt - kMarkAt, true);
  baking.HandIndicator3 = HandOn(kit, canvas, names::kHands[2], on, kOnAt, false);
  baking.HandIndicator4 = HandOn(kit, canvas, names::kHands[3], off, kOffAt, false);
  baking.HandIndicator5 = HandOn(kit, canvas, names::kHands[4], ovenButton, kOvenButtonAt, false);

  baking.Loading = ads_layout::BigBannerPanel(kit, names::kNextScene);
  layout::AddInGameMenu(kit);
  kit.Fade();
}
