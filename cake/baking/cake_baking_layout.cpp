#include "cake/baking/cake_baking_layout.h"

#include <string>

#include "cake/baking/cake_baking.h"
#include "cake/baking/cake_baking_names.h"
#include "cake/baking/cake_bowl_drag.h"
#include "cake/baking/knife_drag.h"
#include "core/flow/back_button_unicorn.h"
#include "core/idle/hint_animation.h"
#include "core/idle/hint_hand.h"
#include "core/idle/popup.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "core/menu/in_game_menu_layout.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

using layout::GameObject;
using layout::Marker;
using layout::Vec2;
namespace names = cake_baking::names;

namespace {

// --- Geometry, in design pixels from the screen's centre -----------------------------------------

// The oven stands on the counter at the right, its top strip (and the bar on it) clear of the
// settings button in the corner. In its own space: the thermometer and the bar on the top
// strip, the chamber below, and its door swinging open to the right.
constexpr Vec2 kOvenAt{330, 130};
constexpr Vec2 kChamber{0, -66};
constexpr Vec2 kChamberSize{540, 400};
constexpr Vec2 kDialAt{-265, 261};
constexpr float kDialScale = 0.85f;
constexpr float kNeedleColdDegrees = 75;
constexpr Vec2 kBarAt{95, 261};
constexpr float kBarWidth = 450;
constexpr Vec2 kDoorOpenAt{345, -66};
// Steam escapes over the closed door and rises in front of the top strip.
constexpr Vec2 kSteamAt{200, 150};
// On the wall beside the oven, clear of the shelf.
constexpr Vec2 kBakedHintAt{-360, 0};
// The bowl (a tin of batter) waits on the counter at the left, sits on the oven's rack smaller,
// as if further away, and comes out to the middle of the counter.
constexpr Vec2 kBowlWaitsAt{-600, -150};
constexpr Vec2 kBowlInOvenAt{kOvenAt.x, -20};
constexpr float kBowlInOvenScale = 0.75f;
constexpr Vec2 kBowlOutAt{-330, -150};
constexpr Vec2 kBowlArea{380, 260};
constexpr Vec2 kBowlAreaOffset{0, 40};
// The cake in the tin, in the bowl's space, and its pictures in the cake's space.
constexpr Vec2 kCakeAt{0, 130};
constexpr Vec2 kCakeArea{360, 200};
constexpr Vec2 kRawAt{0, -75};
constexpr Vec2 kBakedAt{0, 5};
constexpr Vec2 kCreamAt{0, 24};
// The cream bowl comes from off the right edge to where the oven stood, its knife in the cream.
constexpr Vec2 kCreamHolderWaitsAt{1250, -140};
constexpr Vec2 kCreamHolderAt{430, -140};
constexpr Vec2 kHeapAt{0, 85};
constexpr Vec2 kKnifeAt{60, 170};
constexpr Vec2 kKnifeArea{180, 430};
constexpr Vec2 kKnifeCreamAt{0, -145};
// Held near the end of its blade, the handle above the finger, so the blade is what the child
// sees on the cake.
constexpr Vec2 kKnifeCarryOffset{0, -170};
constexpr Vec2 kBowlCarryOffset{0, -40};
constexpr float kCanvasDepth = 10;
constexpr Vec2 kFlavourAt{-600, 320};
constexpr Vec2 kBowlHintAt{-600, 70};
constexpr Vec2 kCreamBarAt{0, 470};
constexpr float kCreamBarWidth = 560;
constexpr Vec2 kBackAt{-820, 420};
constexpr Vec2 kBackSize{180, 180};
// Where a hand pressing the door comes from: below it and to the right.
constexpr Vec2 kDoorHandFrom{110, -150};
constexpr float kHintSeconds = 3;

const std::string kPictures = "cake_baking_";

// A bar frame with a horizontally filled bar as its first child, empty, drawn at the given width
// rather than scaled down: the steps pop the frame to absolute scales around 1.
engine::Image& Bar(layout::SceneKit& kit, GameObject& parent, const char* name, Vec2 at,
                   float width) {
  constexpr Vec2 kFrame{900, 90}, kFill{880, 70};  // the pictures' own sizes
  const float shrink = width / kFrame.x;
  GameObject& frame = kit.Picture(parent, name, "bar_frame", at, kFrame);
  frame.GetComponent<engine::Image>()->size = {kFrame.x * shrink, kFrame.y * shrink};
  GameObject& fill = kit.Picture(frame, "Fill", "bar_fill", {0, 0}, kFill);
  auto& image = *fill.GetComponent<engine::Image>();
  image.size = {kFill.x * shrink, kFill.y * shrink};
  image.fillMethod = engine::Image::FillMethod::kHorizontal;
  image.fillAmount = 0;
  return image;
}

// A hand whose fingertip slides from one object to another, over and over, while it is shown.
GameObject& Hand(layout::SceneKit& kit, GameObject& parent, const char* name, GameObject& from,
                 GameObject& to) {
  GameObject& hand = kit.Picture(parent, name, "hand", {0, 0}, {140, 160});
  hand.GetComponent<engine::Image>()->pivot = {0.34f, 0.94f};
  auto& slide = hand.AddComponent<HintHand>();
  slide.from = from;
  slide.to = to;
  hand.SetActive(false);
  return hand;
}

constexpr layout::OvenSteamLook kSteam{.emissionRate = 6,
                                       .lifetime = {0.9f, 1.2f},
                                       .startSpeed = {70, 100},
                                       .spread = 25,
                                       .startSize = {60, 100},
                                       .startAlpha = 0.8f};

void BuildOven(layout::SceneKit& kit, GameObject& canvas, CakeBaking& scene) {
  GameObject& oven = kit.Picture(canvas, names::kOven, kPictures + "oven", kOvenAt, {760, 720});
  oven.AddComponent<engine::TouchArea>(kChamberSize, kChamber);
  oven.localScale = {0, 0, 1};  // pops in
  scene.oven = oven;

  GameObject& dial = kit.Picture(oven, "Thermometer", kPictures + "dial", kDialAt, {150, 150});
  dial.localScale = {kDialScale, kDialScale, 1};
  GameObject& needle = kit.Picture(dial, names::kNeedle, kPictures + "needle", {0, 0}, {24, 120});
  // It turns about its hub.
  needle.GetComponent<engine::Image>()->pivot = {0.5f, 16.0f / 120};
  needle.localEulerAngles = {0, 0, kNeedleColdDegrees};
  scene.tempNeedle = needle;

  engine::Image& bar = Bar(kit, oven, names::kBakingBar, kBarAt, kBarWidth);
  auto& pulse = bar.gameObject().parent()->AddComponent<My_Popup>();
  pulse.time = 0.4f;
  pulse.SetEnabled(false);  // it pulses once the cake is baked
  scene.progressBar = bar;
  scene.smoke = kit.OvenSteam(oven, names::kSmoke, kSteamAt, kSteam);

  GameObject& inOven = Marker(canvas, "BowlInOven", kBowlInOvenAt);
  inOven.localScale = {kBowlInOvenScale, kBowlInOvenScale, 1};
  scene.bowlOvenPos = inOven;
  Marker(oven, "OvenChamber", kChamber);
}

void BuildBowl(layout::SceneKit& kit, GameObject& canvas, CakeBaking& scene) {
  GameObject& bowl = kit.Picture(canvas, names::kBowl, kPictures + "tin", kBowlWaitsAt, {380, 170});
  bowl.AddComponent<engine::TouchArea>(kBowlArea, kBowlAreaOffset);
  bowl.localScale = {0, 0, 1};  // pops in after the oven
  auto& drag = bowl.AddComponent<CakeBowlDrag>();
  drag._script = scene;
  drag.offsetValue = kBowlCarryOffset;
  drag.screenPoint = {0, 0, kCanvasDepth};
  scene.cakeBowl = drag;

  GameObject& cake = kit.engine().CreateObject(names::kCake, &bowl);
  cake.localPosition = {kCakeAt.x, kCakeAt.y, 0};
  cake.AddComponent<engine::TouchArea>(kCakeArea).SetEnabled(false);  // on for the cream
  scene.cake = cake;
  // The batter, then the baked cake that shows through it as it bakes, then the cream.
  kit.Picture(cake, "Batter", kPictures + "raw_" + names::kFlavours[3], kRawAt, {340, 60});
  GameObject& baked = kit.Picture(cake, names::kBakedCake,
                                  kPictures + "baked_" + names::kFlavours[3], kBakedAt, {360, 200});
  baked.GetComponent<engine::Image>()->SetAlpha(0);
  GameObject& cream = kit.Picture(cake, names::kCreamLayer,
                                  kPictures + "cream_" + names::kFlavours[3], kCreamAt, {372, 150});
  cream.GetComponent<engine::Image>()->color = {1, 1, 1, 0};
  scene.creamLayer = cream;

  scene.bowlScenePos = Marker(canvas, "BowlOnCounter", kBowlOutAt);
}

// The doors lie over the bowl in the oven; they travel with the oven.
void BuildOvenFront(layout::SceneKit& kit, GameObject& canvas, CakeBaking& scene) {
  GameObject& front = kit.engine().CreateObject("OvenFront", &canvas);
  front.localPosition = {kOvenAt.x, kOvenAt.y, 0};
  front.localScale = {0, 0, 1};  // pops in with the oven
  scene.ovenFront = front;
  scene.ovenDoorOpen =
      kit.Picture(front, names::kDoorOpen, kPictures + "door_open", kDoorOpenAt, {150, 470});
  GameObject& closed = kit.Button(front, names::kDoorClosed, kPictures + "door_closed", kChamber,
                                  {560, 420}, scene, &CakeBaking::TapOnOvenToStop);
  closed.GetComponent<engine::Button>()->interactable = false;  // until the cake is baked
  closed.SetActive(false);
  scene.ovenDoorClose = closed;

  GameObject& baked =
      kit.Picture(front, names::kBakedHint, kPictures + "ready", kBakedHintAt, {180, 180});
  idle::AddHintAnimation(baked, kHintSeconds, idle::Mode::kCake);
  baked.SetActive(false);
  scene.cakeDragOutInd = baked;
}

void BuildCream(layout::SceneKit& kit, GameObject& canvas, CakeBaking& scene) {
  engine::Engine& engine = kit.engine();
  GameObject& holder = kit.Picture(canvas, names::kCreamHolder, kPictures + "cream_bowl",
                                   kCreamHolderWaitsAt, {300, 170});
  kit.Picture(holder, "CreamHeap", kPictures + "cream_heap_" + names::kFlavours[3], kHeapAt,
              {250, 110});
  scene.creamHolder = holder;
  scene.creamHolderScePos = Marker(canvas, "CreamHolderPlace", kCreamHolderAt);

  GameObject& knife = engine.CreateObject(names::kKnife, &holder);
  knife.localPosition = {kKnifeAt.x, kKnifeAt.y, 0};
  knife.AddComponent<engine::TouchArea>(kKnifeArea).SetEnabled(false);  // on for the cream
  auto& drag = knife.AddComponent<KnifeDrag>();
  drag._script = scene;
  drag.offsetValue = kKnifeCarryOffset;
  drag.screenPoint = {0, 0, kCanvasDepth};
  scene.knife = drag;
  kit.Picture(knife, "PlainKnife", kPictures + "knife", {0, 0}, {110, 430});
  GameObject& creamed = kit.Picture(knife, "CreamedKnife", kPictures + "knife", {0, 0}, {110, 430});
  kit.Picture(creamed, "KnifeCream", kPictures + "knife_cream_" + names::kFlavours[3],
              kKnifeCreamAt, {80, 120});
  creamed.SetActive(false);

  GameObject& bar =
      *Bar(kit, canvas, names::kCreamBar, kCreamBarAt, kCreamBarWidth).gameObject().parent();
  bar.SetActive(false);
  scene.creamProgBar = bar;
}

void BuildHints(layout::SceneKit& kit, GameObject& canvas, CakeBaking& scene) {
  GameObject& arrow =
      kit.Picture(canvas, names::kBowlHint, kPictures + "arrow", kBowlHintAt, {120, 150});
  idle::AddHintAnimation(arrow, kHintSeconds, idle::Mode::kCake);
  arrow.SetActive(false);
  scene.cakeBowlInd = arrow;
  GameObject& oven = *scene.oven;
  scene.ind_1 = Hand(kit, canvas, names::kBowlHand, scene.cakeBowl->gameObject(),
                     *oven.FindChild("OvenChamber"));
  GameObject& door = *scene.ovenDoorClose;
  scene.ind_2 =
      Hand(kit, canvas, names::kDoorHand, Marker(door, "DoorHandFrom", kDoorHandFrom), door);
  scene.creamInd = Hand(kit, canvas, names::kCreamHand, scene.knife->gameObject(), *scene.cake);
}

void FillPictureLists(CakeBaking& scene) {
  for (const char* flavour : names::kFlavours) {
    scene.cakeFalvourSprite.push_back(kPictures + "flavour_" + flavour);
    scene.cakeCookedSprite.push_back(kPictures + "baked_" + flavour);
    scene.creamLayerSprite.push_back(kPictures + "cream_" + flavour);
    scene.creamHolderSprite.push_back(kPictures + "cream_heap_" + flavour);
    scene.knifeCreamSprite.push_back(kPictures + "knife_cream_" + flavour);
  }
}

}  // namespace

void BuildCakeBakingScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, kPictures + "bg", layout::Mode::kCake);
  auto& scene = engine.CreateObject("CakeBaking").AddComponent<CakeBaking>();
  FillPictureLists(scene);

  scene.cakeFlavourObj = kit.Picture(canvas, names::kFlavour,
                                     kPictures + "flavour_" + std::string(names::kFlavours[3]),
                                     kFlavourAt, {160, 160});
  BuildOven(kit, canvas, scene);
  BuildBowl(kit, canvas, scene);
  BuildOvenFront(kit, canvas, scene);
  BuildCream(kit, canvas, scene);
  BuildHints(kit, canvas, scene);

  GameObject& back = kit.Button(canvas, names::kBack, "btn_back", kBackAt, kBackSize);
  back.GetComponent<engine::Button>()->onClick.Bind(back.AddComponent<unicorn::BackButtonUnicorn>(),
                                                    &unicorn::BackButtonUnicorn::ButtonClicked);

  GameObject& fading = kit.FullScreen(canvas, names::kFadingLayer, "fade_black");
  fading.GetComponent<engine::Image>()->SetAlpha(0);
  scene.fadingLayer = fading;
  scene.LoadingPanel = kit.LoadingPanel(names::kNextScene);
  layout::AddInGameMenuUnicorn(kit);
  kit.Fade();
}
