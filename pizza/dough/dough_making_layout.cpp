#include "pizza/dough/dough_making_layout.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "core/idle/hint_on_wait.h"
#include "core/layout/pour_stream.h"
#include "core/layout/press_answer.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "core/menu/in_game_menu_layout.h"
#include "core/typing/line_pictures.h"
#include "core/typing/typing_text_player.h"
#include "pizza/dough/dough_ingredients.h"
#include "pizza/dough/dough_making.h"
#include "pizza/dough/dough_names.h"
#include "pizza/dough/mixing_anim_check.h"
#include "pizza/dough/spoon_drag.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/image.h"

using engine::Vec2;
using layout::GameObject;
using layout::Marker;
namespace names = dough::names;

namespace {

// --- Geometry, in design pixels from the screen's centre -----------------------------------------

constexpr Vec2 kBowlAt{-120, -190};
constexpr Vec2 kBowlArea{560, 300};
// The middle of the bowl's mouth, in the bowl's space: the layers and the dough lie there.
constexpr Vec2 kMouth{0, 62};
// Where every stream leaves its container, over the bowl's mouth, and how far it falls into it.
constexpr Vec2 kSpoutAt{-60, 300};
constexpr float kStreamFall = kSpoutAt.y - kMouth.y;
// Each ingredient waits here, bottom right; its hand slides from it to the bowl's mouth.
constexpr Vec2 kWaitAt{520, -250};
// Off the right edge, where each ingredient comes from.
constexpr Vec2 kOffstageAt{1240, -250};
// Lifts a carried container clear of the finger.
constexpr Vec2 kCarryOffset{0, -60};
// The canvas lies at depth 0, this far in front of the camera.
constexpr float kCanvasDepth = 10;

constexpr Vec2 kSpoonInBowl{-120, 10};
constexpr Vec2 kSpoonArea{200, 380};
// The spoon's centre stays strictly inside this box, so its bowl stays in the dough.
constexpr float kSpoonMinX = -330, kSpoonMaxX = 90, kSpoonMinY = -40, kSpoonMaxY = 70;

constexpr float kMixingSeconds = 4;

struct Ingredient {
  const char* name;
  dough::IngredientDrag& (*add)(GameObject&);
  const char* picture;
  const char* tiltedPicture;
  Vec2 area;
  Vec2 spout;  // in the container's own space, where the stream leaves it
  engine::Color stream;
  const char* layerPicture;
  float layerY;  // in the mouth, bottom layer first
  const char* label;
  DoughMaking::Object DoughMaking::*object;
  DoughMaking::Object DoughMaking::*waitingPlace;
  DoughMaking::Object DoughMaking::*pouringPlace;
  DoughMaking::Object DoughMaking::*layer;
};

template <class T>
dough::IngredientDrag& Add(GameObject& object) {
  return object.AddComponent<T>();
}

// In ingredient order, which is also the checklist's.
const std::array<Ingredient, 5> kIngredients{{
    {names::kJug,
     Add<JugDrag>,
     "dough_jug",
     "dough_jug_tilted",
     {220, 260},
     {-96, 100},
     {0.45f, 0.75f, 1, 1},
     "dough_layer_water",
     -6,
     "Water",
     &DoughMaking::jug,
     &DoughMaking::jug_scene_pos,
     &DoughMaking::jug_bowl_pos,
     &DoughMaking::waterLayer},
    {names::kOliveOil,
     Add<OliveOilDrag>,
     "dough_oil",
     "dough_oil_tilted",
     {180, 300},
     {0, 150},
     {1, 0.82f, 0.2f, 1},
     "dough_layer_oil",
     0,
     "Oil",
     &DoughMaking::oliveOil,
     &DoughMaking::oliveOil_scene_pos,
     &DoughMaking::oliveOil_bowl_pos,
     &DoughMaking::oliveOilLayer},
    {names::kSalt,
     Add<SaltDrag>,
     "dough_salt",
     "dough_salt_tilted",
     {180, 230},
     {0, 110},
     {1, 1, 1, 1},
     "dough_layer_salt",
     6,
     "Salt",
     &DoughMaking::salt,
     &DoughMaking::salt_scene_pos,
     &DoughMaking::salt_bowl_pos,
     &DoughMaking::saltLayer},
    {names::kCornFlour,
     Add<CornFlourDrag>,
     "dough_corn",
     "dough_corn_tilted",
     {210, 260},
     {-70, 128},
     {1, 0.93f, 0.6f, 1},
     "dough_layer_corn",
     12,
     "Flour",
     &DoughMaking::cornFlour,
     &DoughMaking::corn_scene_pos,
     &DoughMaking::corn_bowl_pos,
     &DoughMaking::cornLayer},
    {names::kYeast,
     Add<YeastDrag>,
     "dough_yeast",
     "dough_yeast_tilted",
     {180, 210},
     {-50, 100},
     {0.85f, 0.66f, 0.4f, 1},
     "dough_layer_yeast",
     18,
     "Yeast",
     &DoughMaking::yeast,
     &DoughMaking::yeast_scene_pos,
     &DoughMaking::yeast_bowl_pos,
     &DoughMaking::yeastLayer},
}};

// The chef's words over a picture of what they say.
// The words stay under Skip, in the panel's top right, and the picture over OK, which comes once
// a line is typed.
constexpr Vec2 kTextAt{120, 85};
constexpr Vec2 kTextBox{480, 170};
constexpr float kTextSize = 50;
constexpr Vec2 kLinePictureAt{120, -58};
constexpr Vec2 kSkipAt{300, 262};

const char* const kTexts[] = {
    "Let's make pizza dough!",
    "Drag each one into the bowl.",
    "Then stir with the spoon until the dough is ready!",
};

// A hand whose fingertip starts on its parent and slides to `to` (the component does that).
GameObject& HintHandOn(layout::SceneKit& kit, GameObject& parent, Vec2 at) {
  GameObject& hand = kit.Picture(parent, "HintHand", "hand", at, {140, 160});
  hand.GetComponent<engine::Image>()->pivot = {0.34f, 0.94f};
  return hand;
}

std::shared_ptr<engine::AnimationClip> MixingClip() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = kMixingSeconds;
  clip->loop = false;
  const float t = kMixingSeconds;
  clip->Pictures("", {{0, "dough_mix_1"}, {t / 3, "dough_mix_2"}, {2 * t / 3, "dough_mix_3"}})
      .Curve("", engine::AnimatedProperty::kRotationZ,
             {{0, 0}, {t / 4, 12}, {t / 2, -12}, {3 * t / 4, 8}, {t, 0}})
      .Curve("", engine::AnimatedProperty::kScaleX, {{0, 0.7f}, {t, 1}})
      .Curve("", engine::AnimatedProperty::kScaleY, {{0, 0.7f}, {t, 1}})
      .Event(t, names::kMixingEndEvent);
  return clip;
}

std::shared_ptr<engine::AnimationClip> ShakeClip() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = 0.3f;
  clip->loop = true;
  clip->Curve("", engine::AnimatedProperty::kScaleX, {{0, 1}, {0.15f, 0.92f}, {0.3f, 1}})
      .Curve("", engine::AnimatedProperty::kScaleY, {{0, 1}, {0.15f, 1.08f}, {0.3f, 1}});
  return clip;
}

void BuildChecklist(layout::SceneKit& kit, GameObject& canvas, DoughMaking& scene) {
  GameObject& list = kit.Picture(canvas, "Checklist", "dough_checklist", {-745, -40}, {320, 620});
  kit.Label(list, "ChecklistTitle", "To do", {0, 240}, 54, layout::kInk, {280, 70});
  for (size_t i = 0; i < kIngredients.size(); ++i) {
    const float y = 140 - 95 * static_cast<float>(i);
    kit.Label(list, std::string("Item") + std::to_string(i), kIngredients[i].label, {-40, y}, 46,
              layout::kInk, {180, 60});
    GameObject& tick = kit.Picture(list, names::kTickPrefix + std::to_string(i), "dough_tick",
                                   {88, y + 6}, {80, 80});
    tick.localScale = {0, 0, 1};  // pops in when its ingredient has poured
    scene.ticks.emplace_back(tick);
  }
}

void BuildIngredients(layout::SceneKit& kit, GameObject& canvas, GameObject& bowl,
                      DoughMaking& scene) {
  const Vec2 spoutOnScreen = kBowlAt + kSpoutAt;
  for (const Ingredient& row : kIngredients) {
    GameObject& layer = kit.Picture(bowl, std::string(row.name) + "Layer", row.layerPicture,
                                    {kMouth.x, kMouth.y + row.layerY}, {440, 90});
    layer.localScale = {0, 0, 1};  // grows as the ingredient pours
    scene.*(row.layer) = layer;

    GameObject& object = kit.Picture(canvas, row.name, row.picture, kOffstageAt, row.area);
    object.AddComponent<engine::TouchArea>(row.area).SetEnabled(false);
    dough::IngredientDrag& drag = row.add(object);
    drag._doughMakingScript = scene;
    drag.normal_jug_sp = row.picture;
    drag.tilted_jug_sp = row.tiltedPicture;
    drag.offsetValue = kCarryOffset;
    drag.screenPoint = {0, 0, kCanvasDepth};
    drag.par = layout::PourStream(object, row.spout, drag.row().tilt, row.stream, kStreamFall);
    GameObject& hand = HintHandOn(kit, object, {-20, 10});
    // The jug's hand shows from the start; the others' when they have jumped in.
    hand.SetActive(&row == &kIngredients.front());
    drag.Indicator = hand;
    // Picked up and let go beside the bowl, it has lost its hand: a wait brings the hand back.
    idle::HintWhileTouchable(object, hand);
    if (drag.row().shakes) {
      auto& shake = object.AddComponent<engine::Animator>();
      shake.AddState("Shake", ShakeClip());
      shake.defaultState = "Shake";
      shake.SetEnabled(false);
    }
    scene.*(row.object) = object;
    scene.*(row.waitingPlace) = Marker(canvas, std::string(row.name) + "Waits", kWaitAt);
    // Tilted, the container's spout is over the bowl's mouth.
    const Vec2 pourAt = spoutOnScreen - layout::TurnedSpout(row.spout, drag.row().tilt);
    scene.*(row.pouringPlace) = Marker(canvas, std::string(row.name) + "Pours", pourAt);
  }
}

void BuildSpoon(layout::SceneKit& kit, GameObject& canvas, DoughMaking& scene) {
  GameObject& object =
      kit.Picture(canvas, names::kSpoon, "dough_spoon", {kOffstageAt.x, 150}, {120, 400});
  object.AddComponent<engine::TouchArea>(kSpoonArea).SetEnabled(false);
  auto& spoon = object.AddComponent<SpoonDrag>();
  spoon._doughMakingScript = scene;
  spoon.screenPoint = {0, 0, kCanvasDepth};
  spoon.min_x = Marker(canvas, "SpoonMinX", {kSpoonMinX, 0});
  spoon.max_x = Marker(canvas, "SpoonMaxX", {kSpoonMaxX, 0});
  spoon.min_y = Marker(canvas, "SpoonMinY", {0, kSpoonMinY});
  spoon.max_y = Marker(canvas, "SpoonMaxY", {0, kSpoonMaxY});
  GameObject& hand = HintHandOn(kit, object, {0, 40});
  hand.SetActive(false);
  spoon.Indicator = hand;
  scene.spoon = object;
  scene.spoon_bowl_pos = Marker(canvas, "SpoonInBowl", kSpoonInBowl);
  // Two places in the bowl to stir between, for scripts that play the scene by hand.
  Marker(canvas, "StirLeft", {kSpoonInBowl.x - 140, kSpoonInBowl.y + 20});
  Marker(canvas, "StirRight", {kSpoonInBowl.x + 140, kSpoonInBowl.y - 20});
}

std::shared_ptr<engine::AnimationClip> LoopClip(engine::AnimatedProperty property, float from,
                                                float to, float seconds) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = seconds;
  clip->loop = true;
  clip->Curve("", property, {{0, from}, {seconds / 2, to}, {seconds, from}});
  return clip;
}

void Loop(GameObject& object, std::shared_ptr<engine::AnimationClip> clip) {
  auto& motion = object.AddComponent<engine::Animator>();
  motion.AddState("Loop", std::move(clip));
  motion.defaultState = "Loop";
}

// A picture drawn at the given size rather than its own.
GameObject& Small(layout::SceneKit& kit, GameObject& parent, std::string name, std::string picture,
                  Vec2 at, Vec2 size) {
  GameObject& object = kit.Picture(parent, std::move(name), std::move(picture), at, size);
  object.GetComponent<engine::Image>()->size = size;
  return object;
}

// What each of the chef's lines says, shown in pictures under the words: the dough in its bowl;
// a jug going to the bowl; the spoon stirring in it.
void LinePicturesUnder(layout::SceneKit& kit, GameObject& panel, engine::Text& text) {
  GameObject& dough = kit.engine().CreateObject("LinePicture0", &panel);
  dough.localPosition = {kLinePictureAt.x, kLinePictureAt.y, 0};
  Small(kit, dough, "LineBowl", "dough_bowl", {0, -10}, {200, 113});
  GameObject& heap = Small(kit, dough, "LineDough", "dough_mix_3", {0, 22}, {140, 58});
  Loop(heap, LoopClip(engine::AnimatedProperty::kScaleY, 1, 1.12f, 1.2f));

  GameObject& pour = kit.engine().CreateObject("LinePicture1", &panel);
  pour.localPosition = {kLinePictureAt.x, kLinePictureAt.y, 0};
  Small(kit, pour, "LineBowl", "dough_bowl", {55, -10}, {190, 107});
  GameObject& jug = Small(kit, pour, "LineJug", "dough_jug", {-75, 5}, {86, 101});
  Loop(jug, LoopClip(engine::AnimatedProperty::kPositionX, -90, -5, 1.6f));

  GameObject& stir = kit.engine().CreateObject("LinePicture2", &panel);
  stir.localPosition = {kLinePictureAt.x, kLinePictureAt.y, 0};
  GameObject& spoon = Small(kit, stir, "LineSpoon", "dough_spoon", {0, -25}, {30, 100});
  spoon.GetComponent<engine::Image>()->pivot = {0.5f, 0.15f};
  Loop(spoon, LoopClip(engine::AnimatedProperty::kRotationZ, -25, 25, 1));
  Small(kit, stir, "LineBowl", "dough_bowl", {0, -10}, {200, 113});

  auto& pictures = panel.AddComponent<LinePictures>();
  pictures.text = text;
  for (const char* line : kTexts)
    pictures.lines.emplace_back(line);
  for (GameObject* picture : {&dough, &pour, &stir}) {
    picture->SetActive(false);
    pictures.pictures.emplace_back(*picture);
  }
}

void BuildDialogue(layout::SceneKit& kit, GameObject& canvas, DoughMaking& scene) {
  // Clear, but it keeps fingers off the kitchen until the dialogue closes.
  GameObject& blocker = kit.FullScreen(canvas, names::kDialogue, "fade_black");
  auto& blockerImage = *blocker.GetComponent<engine::Image>();
  blockerImage.color = {1, 1, 1, 0};
  blockerImage.raycastTarget = true;
  auto& player = blocker.AddComponent<TypingTextPlayer>();
  // The kitchen starts as each of the chef's texts ends, and once more as the dialogue closes.
  player.textDone.Bind(scene, &DoughMaking::StartScene);
  GameObject& panel = kit.Picture(blocker, names::kDialoguePanel, "panel", {0, 20}, {800, 560});
  GameObject& chef = kit.Picture(panel, "Chef", "chef", {-250, -10}, {420, 560});
  chef.localScale = {0.72f, 0.72f, 1};
  GameObject& text =
      kit.Label(panel, names::kDialogueText, "", kTextAt, kTextSize, layout::kInk, kTextBox);
  player.texts_list.emplace_back(*text.GetComponent<engine::Text>());
  for (const char* line : kTexts)
    player.strings_list.emplace_back(line);
  LinePicturesUnder(kit, panel, *text.GetComponent<engine::Text>());
  GameObject& ok = kit.Button(panel, names::kDialogueOk, "shop_btn_ok", {120, -180}, {220, 110},
                              player, &TypingTextPlayer::OkPressed);
  ok.SetActive(false);
  player.ok_button = ok;
  // On the card's top edge, its finger-sized touch box clear of the chef's words below it.
  kit.Button(panel, names::kDialogueSkip, "dough_btn_skip", kSkipAt, {170, 90}, player,
             &TypingTextPlayer::SkipPressed);
  panel.SetActive(false);  // the player opens it as the scene starts
}

}  // namespace

void BuildDoughMakingScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "dough_bg");

  auto& scene = engine.CreateObject("DoughMaking").AddComponent<DoughMaking>();
  BuildChecklist(kit, canvas, scene);

  GameObject& bowl = kit.Picture(canvas, names::kBowl, "dough_bowl", kBowlAt, {600, 340});
  bowl.AddComponent<engine::TouchArea>(kBowlArea);
  BuildIngredients(kit, canvas, bowl, scene);
  GameObject& mixing =
      kit.Picture(bowl, names::kMixingLayer, "dough_mix_1", {kMouth.x, kMouth.y + 10}, {460, 190});
  mixing.GetComponent<engine::Image>()->SetEnabled(false);  // shows with the first stir
  auto& animator = mixing.AddComponent<engine::Animator>();
  animator.AddState("Mixing", MixingClip());
  animator.defaultState = "Mixing";
  animator.SetEnabled(false);
  mixing.AddComponent<MixingAnimCheck>()._doughScript = scene;
  scene.mixingLayer = mixing;
  // The bowl's front rim, over the layers and the dough.
  kit.Picture(bowl, "BowlFront", "dough_bowl_front", {0, 0}, {600, 340});
  BuildSpoon(kit, canvas, scene);

  BuildDialogue(kit, canvas, scene);
  // Over the dialogue's blocker: home can be reached at any time.
  GameObject& home = kit.Button(canvas, names::kHome, "btn_home", {-850, 450}, {180, 180}, scene,
                                &DoughMaking::Home);
  // Home waits 2.5 s before it leaves: it clicks and throbs until then.
  layout::AnswerEachPress(home, layout::Mode::kPizza, layout::Answer::kClickAndThrob);
  scene.Loading = kit.LoadingPanel(names::kNextScene);
  layout::AddInGameMenu(kit);
  kit.Fade();
}
