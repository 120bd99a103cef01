/*
 * Builds the cake mixing scene's object tree and stores the objects the controller works with in
 * the fields of IngredientsMixing. Positions come from the constants below, three table rows
 * describe the containers that pour, and smaller builders make the egg, butter, batter, fruit and
 * beater. Each ingredient gets a touch area and a drag that points back at the controller, and
 * only the flour's touch area starts switched on. Creation order matters: later siblings are drawn
 * over earlier ones, and some objects are found by their place among their siblings.
 */
#include "cake/mixing/ingredients_mixing_layout.h"

#include <cmath>
#include <memory>
#include <string>

#include "cake/mixing/cake_pictures.h"
#include "cake/mixing/ingredients_mixing.h"
#include "cake/mixing/mixing_names.h"
#include "cake/mixing/placed_drags.h"
#include "cake/mixing/pouring_ingredients.h"
#include "cake/mixing/tween_animation.h"
#include "core/flow/back_button_unicorn.h"
#include "core/idle/hint_animation.h"
#include "core/idle/hint_on_wait.h"
#include "core/idle/idle_breath.h"
#include "core/layout/pour_stream.h"
#include "core/layout/press_answer.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "core/menu/in_game_menu_layout.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/image.h"

using engine::Vec2;
using layout::GameObject;
using layout::Marker;
namespace names = mixing::names;
using Object = IngredientsMixing::Object;

namespace {

// --- Geometry, in design pixels from the screen's centre -----------------------------------------

constexpr Vec2 kBowlAt{-60, -250};
// Smaller than the 600 by 340 bowl picture: the touch area is 80 pixels narrower and 60 lower.
constexpr Vec2 kBowlArea{520, 280};
// The middle of the bowl's mouth, in the bowl's space: the layers lie there.
constexpr Vec2 kMouth{0, 62};
// Where every stream leaves its container, over the bowl's mouth, and how far it falls into it.
constexpr Vec2 kSpoutOverMouth{kBowlAt.x, 60};
// 60 - (-250 + 62) = 248 pixels. One value serves all three streams because each container is
// placed by its spout, which ends up at kSpoutOverMouth whatever the container's size.
constexpr float kStreamFall = kSpoutOverMouth.y - (kBowlAt.y + kMouth.y);
// Lifts a carried ingredient clear of the finger.
constexpr Vec2 kCarryOffset{0, -60};
// The canvas lies at depth 0, this far in front of the camera.
constexpr float kCanvasDepth = 10;

// On the right of the bowl (they leave to the right): flour, milk, the egg in its holder.
constexpr Vec2 kFlourAt{380, -170};
constexpr Vec2 kMilkAt{590, -150};
constexpr Vec2 kEggHolderAt{800, -310};
constexpr Vec2 kEggAt{800, -215};
// On the left (they leave to the left): the salt with the baking powder beside it, the butter.
constexpr Vec2 kSaltAt{-860, -190};
// Measured from the salt, since the baking powder is the salt's child. On the canvas it stands at
// (-860 + 150, -190) = (-710, -190).
constexpr Vec2 kBakingPowderBesideSalt{150, 0};
constexpr Vec2 kButterHolderAt{-520, -370};
// In the holder's space; on the canvas the butter lies at (-520, -340).
constexpr Vec2 kButterOnHolder{0, 30};

// The tap button and its hand are placed relative to this point, so moving the egg's resting place
// takes them along.
constexpr Vec2 kEggOnRim{kBowlAt.x, -25};
// A canvas height, unlike kEggInBowl below. The marker made from it keeps the rim's x, so it lies
// straight under the resting egg.
constexpr float kEggContentDropsToY = -180;
// An offset from kEggOnRim, not a place: the button lands at (-60 + 150, -25 + 40) = (90, 15).
constexpr Vec2 kTapButtonAt{150, 40};
constexpr Vec2 kButterOverBowl{kBowlAt.x - 40, 80};
// The butter first hops to (-100, 80) and then slides here, to (-170, -185): 70 pixels to the left
// while it sinks 265.
constexpr Vec2 kButterInBowl{kBowlAt.x - 110, -185};
constexpr Vec2 kEggInBowl{60, 78};     // bowl space
constexpr Vec2 kFruitInBowl{10, 100};  // bowl space
constexpr Vec2 kFruitComesFrom{1150, 320};
// The fruit's hint hand starts its slide from this same point, so the two must stay together.
constexpr Vec2 kFruitWaitsAt{600, -180};

constexpr Vec2 kBeaterAway{kBowlAt.x, 900};
// Shares its x with kBeaterAway, so the way down is vertical: 900 - 260 = 640 pixels.
constexpr Vec2 kBeaterOverBowl{kBowlAt.x, 260};
constexpr Vec2 kArmInBeater{0, -70};
constexpr Vec2 kWhiskUp{0, -60};
// Both whisk positions are in the arm's space; the whisk sinks 80 pixels relative to the beater.
constexpr Vec2 kWhiskDown{0, -140};

// Left of the settings button, which keeps the corner it has in every scene.
constexpr Vec2 kSkipAt{600, 430};
constexpr Vec2 kBackAt{-850, 450};
// The egg's hint nudges it for a while and then hides itself: the egg is the only thing left
// to take by then.
constexpr float kEggHintSeconds = 4;

// Everything that differs between the three pouring containers. Pourer reads the looks and
// geometry from a row and writes the objects it makes into the controller fields that the row
// names.
struct Pouring {
  const char* name;
  const char* picture;
  Vec2 area;
  Vec2 spout;  // in the container's own space, where the stream leaves it
  float tilt;  // degrees, counter-clockwise, while it pours
  engine::Color stream;
  const char* layerPicture;
  // An offset from kMouth: flour at -6, milk at 0 and baking powder at 6, so each layer lies a
  // little higher than the one poured before it.
  float layerY;            // in the mouth, bottom layer first
  const char* lidPicture;  // null: no lid
  Vec2 lidAt;
  // Pointers to members let one function fill different controller fields for each row. Two rows
  // naming the same field would leave only the container built last in it.
  Object IngredientsMixing::*object;
  Object IngredientsMixing::*pouringPlace;
  Object IngredientsMixing::*layer;
};

// The flour stands to the right of the bowl, so its tilt is positive: turning counter-clockwise
// brings its top over to the left, towards the bowl.
const Pouring kFlourRow{names::kFlour,
                        "cake_flour_jar",
                        {190, 250},
                        {-60, 115},
                        105,
                        {1, 0.98f, 0.92f, 1},
                        "cake_layer_flour",
                        -6,
                        "cake_flour_lid",
                        {0, 108},
                        &IngredientsMixing::flour,
                        &IngredientsMixing::flourBowlPos,
                        &IngredientsMixing::flourBowlLayer};
const Pouring kMilkRow{names::kMilk,
                       "cake_milk_bottle",
                       {160, 290},
                       {0, 150},
                       115,
                       {1, 1, 1, 1},
                       "cake_layer_milk",
                       0,
                       "cake_milk_cap",
                       {0, 130},
                       &IngredientsMixing::milk,
                       &IngredientsMixing::milkBowlPos,
                       &IngredientsMixing::milkBowlLayer};
// Standing to the left of the bowl, this one tilts clockwise, hence the negative angle. It has no
// lid, so lidPicture is null and lidAt is unused.
const Pouring kBakingPowderRow{names::kBakingPowder,
                               "cake_powder_tin",
                               {160, 190},
                               {0, 95},
                               -125,
                               {1, 1, 1, 1},
                               "cake_layer_powder",
                               6,
                               nullptr,
                               {},
                               &IngredientsMixing::bakingPowder,
                               &IngredientsMixing::bakingPowderBowlPos,
                               &IngredientsMixing::saltBowlLayer};

// The caller's last key should fall on `seconds` with the values of the first key, or with the
// object faded out; otherwise the restart shows as a jump.
std::shared_ptr<engine::AnimationClip> Looping(float seconds) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = seconds;
  clip->loop = true;
  return clip;
}

// Gives the object a single state that is also the default one. With `on` false the animator is
// left disabled, so the clip waits until something enables it.
void Animate(GameObject& object, std::shared_ptr<engine::AnimationClip> clip, bool on) {
  auto& animator = object.AddComponent<engine::Animator>();
  animator.AddState("Play", std::move(clip));
  animator.defaultState = "Play";
  animator.SetEnabled(on);
}

// A hint hand whose fingertip slides from `from` to `to` (the hint's own place), over and over,
// while it is shown. Hidden until its step shows it.
GameObject& HintHand(layout::SceneKit& kit, GameObject& canvas, std::string name, Vec2 from,
                     Vec2 to) {
  GameObject& hand = kit.Picture(canvas, std::move(name), "hand", from, {140, 160});
  // Puts the pivot at the fingertip, so the positions given to the hand are where the finger
  // points and not the picture's centre.
  hand.GetComponent<engine::Image>()->pivot = {0.34f, 0.94f};
  auto clip = Looping(1.6f);
  // The hand arrives at 1.1 s and rests there. It stays opaque until 1.2 s and has faded out by
  // 1.6 s, so the jump back to `from` is not seen. The empty path means the object that carries
  // the animator.
  clip->Curve("", engine::AnimatedProperty::kPositionX, {{0, from.x}, {1.1f, to.x}, {1.6f, to.x}})
      .Curve("", engine::AnimatedProperty::kPositionY, {{0, from.y}, {1.1f, to.y}, {1.6f, to.y}})
      .Curve("", engine::AnimatedProperty::kAlpha, {{0, 1}, {1.2f, 1}, {1.6f, 0}});
  Animate(hand, clip, true);
  hand.SetActive(false);
  return hand;
}

// A hand that taps the spot again and again.
GameObject& TappingHand(layout::SceneKit& kit, GameObject& canvas, std::string name, Vec2 at) {
  GameObject& hand = kit.Picture(canvas, std::move(name), "hand", at, {140, 160});
  hand.GetComponent<engine::Image>()->pivot = {0.34f, 0.94f};
  // The loop begins and ends on the same keys, so it repeats without a jump. For the egg's hand,
  // placed at y = -5, the finger moves from -15 down to -65 and back, shrinking to 0.9 at the low
  // point.
  auto clip = Looping(0.9f);
  clip->Curve("", engine::AnimatedProperty::kPositionY,
              {{0, at.y - 10}, {0.45f, at.y - 60}, {0.9f, at.y - 10}})
      .Curve("", engine::AnimatedProperty::kScaleX, {{0, 1}, {0.45f, 0.9f}, {0.9f, 1}})
      .Curve("", engine::AnimatedProperty::kScaleY, {{0, 1}, {0.45f, 0.9f}, {0.9f, 1}});
  Animate(hand, clip, true);
  hand.SetActive(false);
  return hand;
}

// Sets up what every ingredient shares: its touch area (off until its step), its carry offset and
// depth, and the scene it reports to.
template <class T>
T& Ingredient(GameObject& object, Vec2 area, IngredientsMixing& scene, bool touchable = false) {
  // The touch area has its own size, apart from the picture's: the egg is drawn at 120 by 150 but
  // can be grabbed within 170 by 180. Left disabled, it keeps the ingredient out of reach until
  // the controller opens its step.
  object.AddComponent<engine::TouchArea>(area).SetEnabled(touchable);
  T& drag = object.AddComponent<T>();
  drag._ingredientsMixingScript = scene;
  drag.offsetValue = kCarryOffset;
  drag.screenPoint = {0, 0, kCanvasDepth};
  return drag;
}

// A pouring container standing under `parent` (the canvas, or the salt beside which the baking
// powder stands), its layer in the bowl and its pouring place on the canvas.
template <class T>
T& Pourer(layout::SceneKit& kit, GameObject& canvas, GameObject& parent, Vec2 at,
          const Pouring& row, GameObject& content, IngredientsMixing& scene,
          bool touchable = false) {
  // Each call appends its layer to the bowl content, so the order of the Pourer calls is also the
  // order in which the layers are stacked.
  GameObject& layer = kit.Picture(content, std::string(row.name) + "Layer", row.layerPicture,
                                  {kMouth.x, kMouth.y + row.layerY}, {440, 90});
  layer.localScale = {0, 0, 1};  // grows as the ingredient pours
  scene.*(row.layer) = layer;
  GameObject& object = kit.Picture(parent, row.name, row.picture, at, row.area);
  T& drag = Ingredient<T>(object, row.area, scene, touchable);
  scene.*(row.object) = object;
  // Tilted, the container's spout is over the bowl's mouth.
  const Vec2 pourAt = kSpoutOverMouth - layout::TurnedSpout(row.spout, row.tilt);
  // For the milk, the spout (0, 150) turned by 115 degrees lies at about (-136, -63) from the
  // bottle's centre, so the bottle goes to about (76, 123) to bring the spout to (-60, 60).
  GameObject& pours = Marker(canvas, std::string(row.name) + "Pours", pourAt);
  // The marker carries the tilt as well as the place: PouringDrag turns the container to the
  // marker's angles while it hops there.
  pours.localEulerAngles = {0, 0, row.tilt};
  scene.*(row.pouringPlace) = pours;
  return drag;
}

// Makes the lid a child of the container so that it travels with it. Returns null for a row
// without a lid picture.
GameObject* Lid(layout::SceneKit& kit, GameObject& container, const Pouring& row) {
  if (!row.lidPicture) return nullptr;
  return &kit.Picture(container, "Lid", row.lidPicture, row.lidAt, {170, 50});
}

// Plays once. The first keys repeat the places BuildEgg gives the two shell halves, (0, 30) and
// (0, -30), so the shell opens from where it is drawn. The paths are those children's names and
// must change together with them. The event's name must also match the one
// EggBreakingAnimationCallBack exposes.
std::shared_ptr<engine::AnimationClip> EggBreakingClip() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = 0.4f;
  clip->loop = false;
  clip->Curve("ShellTop", engine::AnimatedProperty::kPositionX, {{0, 0}, {0.4f, -70}})
      .Curve("ShellTop", engine::AnimatedProperty::kPositionY, {{0, 30}, {0.4f, 60}})
      .Curve("ShellTop", engine::AnimatedProperty::kRotationZ, {{0, 0}, {0.4f, 35}})
      .Curve("ShellBottom", engine::AnimatedProperty::kPositionX, {{0, 0}, {0.4f, 70}})
      .Curve("ShellBottom", engine::AnimatedProperty::kPositionY, {{0, -30}, {0.4f, -10}})
      .Curve("ShellBottom", engine::AnimatedProperty::kRotationZ, {{0, 0}, {0.4f, -35}})
      .Event(0.1f, names::kEggBreakEvent);
  return clip;
}

// Makes the egg in its three forms: the whole one to drag, the breaking one hidden inside it, and
// the one lying in the bowl, also hidden. The breaking egg is the whole egg's child, so it appears
// wherever the egg has come to rest.
void BuildEgg(layout::SceneKit& kit, GameObject& canvas, GameObject& content,
              IngredientsMixing& scene) {
  engine::Engine& engine = kit.engine();
  scene.eggholder =
      kit.Picture(canvas, names::kEggHolder, "cake_egg_holder", kEggHolderAt, {180, 110});
  GameObject& egg = kit.Picture(canvas, names::kEgg, "cake_egg", kEggAt, {120, 150});
  Ingredient<EggDrag>(egg, {170, 180}, scene);
  scene.egg = egg;
  // The breaking egg: its third child is what drops into the bowl.
  GameObject& breaking = engine.CreateObject("EggBreaking", &egg);
  breaking.AddComponent<EggBreakingAnimationCallBack>()._ingredientsMixingScript = scene;
  kit.Picture(breaking, "ShellTop", "cake_egg_shell_top", {0, 30}, {130, 80});
  kit.Picture(breaking, "ShellBottom", "cake_egg_shell_bottom", {0, -30}, {130, 90});
  // Must stay the third child, after the two shell halves. The clip has no curve for it, so the
  // breaking animation leaves it in place.
  kit.Picture(breaking, "EggContent", "cake_egg_content", {0, -10}, {120, 80});
  Animate(breaking, EggBreakingClip(), true);
  // The animator is enabled but its object is hidden, so the clip does not run until the breaking
  // egg is shown.
  breaking.SetActive(false);
  scene.eggBowlPos = Marker(canvas, "EggOnRim", kEggOnRim);
  scene.eggWhiteBowlPos = Marker(canvas, "EggDropsTo", {kEggOnRim.x, kEggContentDropsToY});

  GameObject& tap =
      kit.Button(canvas, names::kTapButtonForEgg, "cake_btn_tap", kEggOnRim + kTapButtonAt,
                 {200, 200}, scene, &IngredientsMixing::EggTap);
  layout::AnswerEachPress(tap, layout::Mode::kCake);
  tap.AddComponent<unicorn::My_IdleBreathUnicorn>().is_level_2 = true;
  // EggDrag shows this button and its hand together once the egg has landed on the rim.
  tap.SetActive(false);
  scene.tapButtonForEgg = tap;
  scene.eggTapInd =
      TappingHand(kit, canvas, names::kEggTapHint, kEggOnRim + kTapButtonAt + Vec2{10, -20});
  // Created after the three poured layers, so it is drawn over them, and before the batter, which
  // will cover it.
  GameObject& inBowl =
      kit.Picture(content, names::kEggInBowl, "cake_egg_in_bowl", kEggInBowl, {200, 90});
  inBowl.SetActive(false);
  scene.eggInBowl = inBowl;
}

void BuildButter(layout::SceneKit& kit, GameObject& canvas, IngredientsMixing& scene) {
  GameObject& holder =
      kit.Picture(canvas, names::kButterHolder, "cake_butter_dish", kButterHolderAt, {240, 80});
  scene.butterHolder = holder;
  // Must stay the holder's first child, because the controller's butterPiece() finds it by that
  // position. ButterDrag later moves it from the holder into the bowl content.
  GameObject& butter =
      kit.Picture(holder, names::kButter, "cake_butter", kButterOnHolder, {150, 80});
  Ingredient<ButterDrag>(butter, {170, 160}, scene);
  scene.butterBowlPos1 = Marker(canvas, "ButterOverBowl", kButterOverBowl);
  scene.butterBowlPos2 = Marker(canvas, "ButterInBowl", kButterInBowl);
}

void BuildFruit(layout::SceneKit& kit, GameObject& canvas, GameObject& content,
                IngredientsMixing& scene) {
  // Appends in kCakeLooks order, which makes a cake's index the key to both lists: the cake with
  // index 3 has its fruit at 3 and its batter frames at 6 and 7.
  for (const mixing::CakeLook& cake : mixing::kCakeLooks) {
    scene.fruitSprites.emplace_back(cake.fruit);
    scene.mixingLayerAnimSp.emplace_back(cake.batter[0]);
    scene.mixingLayerAnimSp.emplace_back(cake.batter[1]);
  }
  // Until the scene starts, the first cake's pictures stand in.
  const mixing::CakeLook& first = mixing::kCakeLooks.front();
  GameObject& fruit = kit.Picture(canvas, names::kFruit, first.fruit, kFruitComesFrom, {180, 180});
  Ingredient<FruitDrag>(fruit, {200, 200}, scene);
  scene.fruitToBeAdded = fruit;
  scene.fruitScePos = Marker(canvas, "FruitWaits", kFruitWaitsAt);
  // Has the size of the fruit that is dragged, so the swap made by FruitDrag on landing does not
  // change how large the fruit looks.
  GameObject& layer =
      kit.Picture(content, names::kFruitLayer, first.fruit, kFruitInBowl, {180, 180});
  layer.SetActive(false);
  scene.fruitLayer = layer;
}

std::shared_ptr<engine::AnimationClip> BatterClip() {
  // Each frame shows for half the loop while the batter sways.
  auto clip = Looping(0.5f);
  // The two frames trade places at 0.25 s, so one of them is active at a time. The paths are the
  // child names that BuildBatter generates, counted from 1.
  clip->Curve("BatterFrame1", engine::AnimatedProperty::kActive, {{0, 1}, {0.25f, 0}})
      .Curve("BatterFrame2", engine::AnimatedProperty::kActive, {{0, 0}, {0.25f, 1}})
      .Curve("", engine::AnimatedProperty::kRotationZ, {{0, -2}, {0.25f, 2}, {0.5f, -2}});
  return clip;
}

// Builds the two batter frames under one parent, so that a single animator can swap them and rock
// them together. They start transparent and the animator starts off, so the batter stays unseen
// and still until the beating.
void BuildBatter(layout::SceneKit& kit, GameObject& content, IngredientsMixing& scene) {
  engine::Engine& engine = kit.engine();
  GameObject& batter = engine.CreateObject(names::kMixingLayer, &content);
  batter.localPosition = {kMouth.x, kMouth.y + 10, 0};
  const mixing::CakeLook& first = mixing::kCakeLooks.front();
  for (int i = 0; i < 2; ++i) {
    GameObject& frame = kit.Picture(batter, "BatterFrame" + std::to_string(i + 1), first.batter[i],
                                    {0, 0}, {460, 190});
    frame.GetComponent<engine::Image>()->color.a = 0;  // the beating fades them in
  }
  // The clip drives the active state and the angle but not the alpha, so a fade of the frames can
  // run alongside it.
  Animate(batter, BatterClip(), false);
  scene.mixingLayer = batter;
}

void BuildBeater(layout::SceneKit& kit, GameObject& canvas, IngredientsMixing& scene) {
  engine::Engine& engine = kit.engine();
  // A plain object with no picture of its own; it groups the arm and the head so that one tween
  // brings both down.
  GameObject& beater = engine.CreateObject(names::kBeater, &canvas);
  beater.localPosition = {kBeaterAway.x, kBeaterAway.y, 0};
  auto& comesDown = beater.AddComponent<mixing::TweenAnimation>();
  comesDown.to = {kBeaterOverBowl.x, kBeaterOverBowl.y, 0};
  comesDown.seconds = 0.9f;
  // The arm holds the whisk; the head is drawn over both.
  GameObject& arm = engine.CreateObject("Arm", &beater);
  arm.localPosition = {kArmInBeater.x, kArmInBeater.y, 0};
  GameObject& whisk = kit.Picture(arm, names::kWhisk, "cake_whisk", kWhiskUp, {120, 380});
  auto& lowers = whisk.AddComponent<mixing::TweenAnimation>();
  lowers.to = {kWhiskDown.x, kWhiskDown.y, 0};
  lowers.seconds = 0.6f;
  auto spin = Looping(0.3f);
  // Squeezing the flat picture to its mirror image and back every 0.3 s makes it look as if it
  // turned.
  spin->Curve("", engine::AnimatedProperty::kScaleX, {{0, 1}, {0.15f, -1}, {0.3f, 1}});
  Animate(whisk, spin, false);
  kit.Picture(beater, "BeaterHead", "cake_beater", {0, 60}, {380, 260});
  scene.beeterMachine = beater;
}

}  // namespace

// Runs once to assemble the scene. The controller is created early because the builders store
// objects in it and the drags and buttons refer to it. The bowl content must be filled in the
// order used here: poured layers, egg, batter, fruit, front rim.
void BuildIngredientsMixingScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "cake_mix_bg", layout::Mode::kCake);
  auto& scene = engine.CreateObject("IngredientsMixing").AddComponent<IngredientsMixing>();

  GameObject& bowl = kit.Picture(canvas, names::kBowl, "cake_bowl", kBowlAt, {600, 340});
  bowl.AddComponent<engine::TouchArea>(kBowlArea);
  // Holds everything that lies in the bowl. ButterDrag reaches it as the flour layer's parent, so
  // that layer must remain a direct child.
  GameObject& content = engine.CreateObject(names::kBowlContent, &bowl);

  GameObject& salt = kit.Picture(canvas, names::kSalt, "cake_salt", kSaltAt, {110, 170});
  scene.salt = salt;
  // The only ingredient built touchable, since it is the first step; the milk and the others wait
  // for the controller.
  auto& flour = Pourer<FlourDrag>(kit, canvas, canvas, kFlourAt, kFlourRow, content, scene, true);
  flour.flourpar = layout::PourStream(flour.gameObject(), kFlourRow.spout, kFlourRow.tilt,
                                      kFlourRow.stream, kStreamFall);
  flour.lid = Lid(kit, flour.gameObject(), kFlourRow);
  auto& milk = Pourer<MilkDrag>(kit, canvas, canvas, kMilkAt, kMilkRow, content, scene);
  milk.milkpar = layout::PourStream(milk.gameObject(), kMilkRow.spout, kMilkRow.tilt,
                                    kMilkRow.stream, kStreamFall);
  milk.lid = Lid(kit, milk.gameObject(), kMilkRow);
  // The salt is the parent here, so the tin goes wherever the salt goes. Its pouring place is
  // still a canvas marker, which works because the drag reads world positions.
  auto& powder = Pourer<BakingPowderDrag>(kit, canvas, salt, kBakingPowderBesideSalt,
                                          kBakingPowderRow, content, scene);
  powder.bakingPowderpar =
      layout::PourStream(powder.gameObject(), kBakingPowderRow.spout, kBakingPowderRow.tilt,
                         kBakingPowderRow.stream, kStreamFall);
  // Sits on the container itself, where PouringDrag::SetPouring looks for it to start and stop the
  // shaking. The flour and milk get none here and pour without it.
  auto& shake = powder.gameObject().AddComponent<mixing::TweenAnimation>();
  shake.kind = mixing::TweenAnimation::Kind::kShakeAngle;
  shake.seconds = 0.4f;
  shake.strength = 12;

  BuildEgg(kit, canvas, content, scene);
  BuildButter(kit, canvas, scene);
  // The batter comes before the fruit, and the rim after both. These three must be the content's
  // last children, because ButterDrag places the butter just below the last three.
  BuildBatter(kit, content, scene);
  BuildFruit(kit, canvas, content, scene);
  // The bowl's front rim, over everything in it.
  kit.Picture(content, "BowlFront", "cake_bowl_front", {0, 0}, {600, 340});
  BuildBeater(kit, canvas, scene);

  // The mouth in canvas space, (-60, -188): where the sliding hint hands end.
  const Vec2 mouth = kBowlAt + kMouth;
  scene.flourIndicator = HintHand(kit, canvas, names::kFlourHint, kFlourAt, mouth);
  scene.milkIndicator = HintHand(kit, canvas, names::kMilkHint, kMilkAt, mouth);
  // The hand is a child of the canvas, so the tin's offset has to be added to the salt's place.
  scene.bakingPowderIndicator =
      HintHand(kit, canvas, names::kBakingPowderHint, kSaltAt + kBakingPowderBesideSalt, mouth);
  // This hand nudges at the egg and does not slide to the bowl, so it is set up apart from the
  // HintHand ones.
  GameObject& eggHint = kit.Picture(canvas, names::kEggHint, "hand", kEggAt, {140, 160});
  eggHint.GetComponent<engine::Image>()->pivot = {0.34f, 0.94f};
  idle::AddHintAnimation(eggHint, kEggHintSeconds, idle::Mode::kCake);
  eggHint.SetActive(false);
  scene.eggIndicator = eggHint;
  // Dereferences scene.egg, so BuildEgg must have run by now.
  idle::HintWhileTouchable(*scene.egg, eggHint);
  scene.butterIndicator =
      HintHand(kit, canvas, names::kButterHint, kButterHolderAt + kButterOnHolder, mouth);
  // Starts from where the fruit waits, not from kFruitComesFrom, where it is created.
  scene.fruitInd = HintHand(kit, canvas, names::kFruitHint, kFruitWaitsAt, mouth);

  GameObject& skip = kit.Button(canvas, names::kSkip, "dough_btn_skip", kSkipAt, {170, 90}, scene,
                                &IngredientsMixing::Skip);
  layout::AnswerEachPress(skip, layout::Mode::kCake);
  skip.AddComponent<unicorn::My_IdleBreathUnicorn>().is_level_1 = true;
  // Built hidden; the controller keeps a reference in skipbutton through which it can be shown.
  skip.SetActive(false);
  scene.skipbutton = skip;
  auto& back = engine.CreateObject("BackButtonUnicorn").AddComponent<unicorn::BackButtonUnicorn>();
  kit.Button(canvas, names::kBack, "btn_back", kBackAt, {180, 180}, back,
             &unicorn::BackButtonUnicorn::ButtonClicked);
  scene.LoadingPanel = kit.LoadingPanel(names::kNextScene);
  layout::AddInGameMenuUnicorn(kit);
  kit.Fade();
}
