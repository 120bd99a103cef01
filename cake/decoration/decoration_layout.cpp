#include "cake/decoration/decoration_layout.h"

#include <algorithm>
#include <array>
#include <string>

#include "cake/decoration/decoration.h"
#include "cake/decoration/decoration_names.h"
#include "cake/decoration/score_stars.h"
#include "cake/decoration/tap_pop.h"
#include "core/flow/back_button_unicorn.h"
#include "core/idle/hint_animation.h"
#include "core/idle/hint_on_wait.h"
#include "core/idle/idle_breath.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "core/menu/in_game_menu_layout.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"
#include "platform/particles/particle_effect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

using engine::Vec2;
using layout::GameObject;
namespace names = decoration::names;

namespace {

// Per cake index, in the order of the cake selection's buttons.
constexpr std::array<const char*, 6> kCakes{"strawberry", "banana", "blueberry",
                                            "orange",     "cherry", "kiwi"};
// Each grid's heading, in tab order.
constexpr std::array<const char*, decoration::kCategoryCount> kHeadings{
    "Stands", "Toppings", "Eyes", "Bunting", "Cupcakes", "Sticks", "Unicorns"};
using ApplyOperation = void (Decoration::*)(int);
// What a tap on an item runs, in tab order. Entry i must belong to the same category as
// kHeadings[i], kCategoryStems[i] and grid i: moving one entry alone would make a grid's items
// change another layer of the cake.
constexpr std::array<ApplyOperation, decoration::kCategoryCount> kApply{
    &Decoration::ApplyStand,   &Decoration::ApplyToppings, &Decoration::ApplyEyes,
    &Decoration::ApplyBunties, &Decoration::ApplyCupCake,  &Decoration::ApplyStick,
    &Decoration::ApplyUnicorn};

// --- Geometry, in design pixels from the screen's centre -----------------------------------------

// The cake stands left of the grids, so the child watches it change while choosing.
constexpr Vec2 kCakeAt{-390, -10};
// Within the cake: the cake itself a little left of the middle, leaving room on the stand for
// the cupcake at its right.
constexpr Vec2 kCakeBodyAt{-60, 0};
// Shared by the cake's base and its cream, which also share kCakeBodyAt, so that the two pictures
// lie exactly on each other.
constexpr Vec2 kCakeBodySize{440, 300};
constexpr Vec2 kStandAt{0, -205};
constexpr Vec2 kToppingsAt{-60, 110};
// Below the cream's drips, above the bunting.
constexpr Vec2 kEyesAt{-60, -35};
constexpr Vec2 kBuntingAt{-60, -100};
// Relative to kBuntingAt. The outer pennants hang 14 higher than the middle one (8 against -6),
// which gives the string its sag, and kPennantTilt turns the two halves by opposite angles to
// follow it.
constexpr std::array<Vec2, 5> kPennants{{{-164, 8}, {-82, -2}, {0, -6}, {82, -2}, {164, 8}}};
constexpr std::array<float, 5> kPennantTilt{12, 6, 0, -6, -12};
constexpr Vec2 kCupcakeAt{255, -110};
constexpr Vec2 kStickAt{-235, 225};
constexpr Vec2 kUnicornAt{-50, 230};

// The grid on show stands right of the cake, below the settings button in the corner; the others
// wait off the right edge.
constexpr Vec2 kGridInAt{530, 20};
// At the same height as kGridInAt, so a grid slides sideways only. Half of the panel's 640 is 320,
// so a waiting grid's left edge is at 1080.
constexpr Vec2 kGridOutAt{1400, 50};
constexpr Vec2 kPanelSize{640, 600};
constexpr Vec2 kHeadingAt{0, 250};
// Indexed by item number, row by row from the top left. With tiles of 210 the columns, 280 apart,
// leave a gap of 70, and the rows, 250 apart, leave 40.
constexpr std::array<Vec2, decoration::kItemsPerCategory> kItemSlots{
    {{-140, 95}, {140, 95}, {-140, -155}, {140, -155}}};
constexpr Vec2 kItemSize{210, 210};
// Off the tile's middle, down and to the left, to leave more room for the tick at the top right.
constexpr Vec2 kItemPictureAt{-12, -12};
// Wide pictures (the stands) may use the tile's width; the tick keeps the top-right corner.
constexpr Vec2 kItemPictureBox{170, 140};
constexpr Vec2 kTickAt{70, 70};

// The tabs in a row along the bottom, under the cake and the grid; the submit button after them.
constexpr float kTabsY = -425;
constexpr float kFirstTabX = -600;
constexpr float kTabStep = 200;
constexpr Vec2 kTabSize{180, 180};
constexpr Vec2 kTabPictureBox{150, 120};
// Wholly on the screen at the top of its breath.
constexpr Vec2 kSubmitAt{830, -415};
constexpr Vec2 kBackAt{-820, 420};
// The hand's fingertip rests on the first tab, the hand below it clear of the screen's edge.
constexpr Vec2 kTabHintOffset{20, 70};
constexpr Vec2 kFingertip{0.34f, 0.94f};  // of the hand picture, as a fraction of its size
constexpr float kTabHintSeconds = 6;

// The review: three judges in a row, the cake on the table in front of them; the last judge's
// score bubble stays clear of the settings button in the corner.
constexpr std::array<Vec2, decoration::kJudgeCount> kJudgesAt{{{-470, 200}, {0, 200}, {470, 200}}};
constexpr Vec2 kJudgeSize{280, 320};
constexpr float kJudgeWaitingScale = 0.2f;
constexpr Vec2 kBubbleAt{175, 150};
constexpr Vec2 kBubbleSize{170, 150};
constexpr Vec2 kScoreAt{0, 10};
// The score's stars, in a row under its bubble.
constexpr int kStarCount = 5;
constexpr Vec2 kStarsAt{0, -105};
constexpr Vec2 kStarSize{40, 40};
constexpr float kStarStep = 42;
constexpr Vec2 kCakeReviewAt{0, -250};
constexpr float kCakeReviewScale = 0.7f;

// Category 2, item 1 gives "decor_eyes_1". The category indexes kCategoryStems unchecked, so it
// must be from 0 to 6.
std::string ItemPicture(int category, int item) {
  return std::string("decor_") + decoration::kCategoryStems[static_cast<size_t>(category)] + "_" +
         std::to_string(item);
}

// A picture shrunk, if need be, to fit a box, keeping its proportions.
GameObject& FittedPicture(layout::SceneKit& kit, GameObject& parent, std::string name,
                          std::string picture, Vec2 at, Vec2 box) {
  GameObject& object = kit.Picture(parent, std::move(name), std::move(picture), at, box);
  auto& image = *object.GetComponent<engine::Image>();
  // The tighter of the two directions decides, and the cap at 1 keeps small pictures at their own
  // size. A picture of 340 by 140 in a box of 170 by 140 gets min(1, 0.5, 1) = 0.5 and ends up 170
  // by 70.
  const float fit = std::min({1.0f, box.x / image.size.x, box.y / image.size.y});
  image.size = {image.size.x * fit, image.size.y * fit};
  return object;
}

// A layer of the cake: shown as soon as its category is applied; until then its image is off.
Decoration::Picture Layer(layout::SceneKit& kit, GameObject& cake, std::string name,
                          std::string picture, Vec2 at, Vec2 fallbackSize) {
  GameObject& object = kit.Picture(cake, std::move(name), std::move(picture), at, fallbackSize);
  auto& image = *object.GetComponent<engine::Image>();
  // Only the image is switched off. The object itself stays active, so enabling the image is
  // enough to show the layer.
  image.SetEnabled(false);
  return image;
}

// Adds the pop to a button that already has its operation. The object must carry an
// engine::Button, since the lookup's result is used without a check.
void AnswerWithPop(GameObject& button) {
  auto& pop = button.AddComponent<decoration::TapPop>();
  button.GetComponent<engine::Button>()->onClick.Bind(pop, &decoration::TapPop::Pop);
}

// Creates the cake's parts from the stand up, so the stand precedes the cake that rests on it and
// the decorations follow both. It also fills the controller's picture lists by appending, so it
// should run once per controller.
void BuildCake(layout::SceneKit& kit, GameObject& canvas, Decoration& scene) {
  GameObject& cake = kit.engine().CreateObject(names::kCake, &canvas);
  cake.localPosition = {kCakeAt.x, kCakeAt.y, 0};
  scene.cake = cake;
  scene.cakeStand = Layer(kit, cake, "CakeStand", ItemPicture(0, 0), kStandAt, {720, 150});
  // Base and cream both start with the picture of index 3, "orange". The list filled further down
  // gives the controller one picture for each cake index.
  const std::string base = std::string("decor_cake_") + kCakes[3];
  scene.cakeImg = *kit.Picture(cake, "CakeBase", base, kCakeBodyAt, kCakeBodySize)
                       .GetComponent<engine::Image>();
  scene.creamLayer = *kit.Picture(cake, "CreamLayer", base, kCakeBodyAt, kCakeBodySize)
                          .GetComponent<engine::Image>();
  scene.toppingLayer = Layer(kit, cake, "Toppings", ItemPicture(1, 0), kToppingsAt, {400, 100});
  scene.eyesLayer = Layer(kit, cake, "Eyes", ItemPicture(2, 0), kEyesAt, {260, 90});
  GameObject& bunting = kit.engine().CreateObject("Bunting", &cake);
  bunting.localPosition = {kBuntingAt.x, kBuntingAt.y, 0};
  // Pennants are placed relative to their holder: the first, at (-164, 8), comes to (-224, -92)
  // within the cake. Each has its own image, switched off, so the controller gets the holder and
  // has to reach all five through its children.
  for (size_t i = 0; i < kPennants.size(); ++i) {
    Layer(kit, bunting, "Pennant" + std::to_string(i), ItemPicture(3, 0), kPennants[i], {70, 90})
        ->gameObject()
        .localEulerAngles = {0, 0, kPennantTilt[i]};
  }
  scene.buntiesLayer = bunting;
  scene.cupcakeLayer = Layer(kit, cake, "Cupcake", ItemPicture(4, 0), kCupcakeAt, {150, 160});
  scene.stickLayer = Layer(kit, cake, "Stick", ItemPicture(5, 0), kStickAt, {90, 240});
  scene.unicornLayer = Layer(kit, cake, "Unicorn", ItemPicture(6, 0), kUnicornAt, {240, 220});
  for (const char* flavour : kCakes)
    scene.cakeImgSprites.push_back(std::string("decor_cake_") + flavour);
  // In tab order, because the loop below picks the list by category number. Afterwards item n of a
  // category has its picture at index n of that category's list.
  Decoration::Pictures* lists[] = {
      &scene.cakeStandSprites, &scene.toppingsSprites, &scene.eyesSprites,   &scene.buntiesSprites,
      &scene.cupcakeSprites,   &scene.stickSprites,    &scene.unicronSprites};
  for (int category = 0; category < decoration::kCategoryCount; ++category) {
    for (int item = 0; item < decoration::kItemsPerCategory; ++item)
      lists[category]->push_back(ItemPicture(category, item));
  }
}

// Makes one grid per category, all waiting at the off-screen position. A grid's place in gridsList
// is its category number, the same number its tab passes to SelectGrid.
void BuildGrids(layout::SceneKit& kit, GameObject& canvas, Decoration& scene) {
  engine::Engine& engine = kit.engine();
  for (int category = 0; category < decoration::kCategoryCount; ++category) {
    const std::string gridName = names::kGridPrefix + std::to_string(category);
    GameObject& grid = engine.CreateObject(gridName, &canvas);
    grid.localPosition = {kGridOutAt.x, kGridOutAt.y, 0};
    GameObject& panel = kit.Picture(grid, "Panel", "decor_grid_panel", {0, 0}, kPanelSize);
    // The panel takes the presses that miss an item, so that nothing under it is hit.
    panel.GetComponent<engine::Image>()->raycastTarget = true;
    // Must be made before the heading: the controller reaches the item buttons through the panel's
    // first child.
    GameObject& items = engine.CreateObject("Items", &panel);
    kit.Label(panel, "Heading", kHeadings[static_cast<size_t>(category)], kHeadingAt, 56,
              layout::kInk, {560, 80});
    for (int item = 0; item < decoration::kItemsPerCategory; ++item) {
      // The third grid's second button, for example, is named "Grid2Item1" and calls ApplyEyes(1).
      GameObject& button =
          kit.Button(items, gridName + names::kItemInfix + std::to_string(item), "decor_item_frame",
                     kItemSlots[static_cast<size_t>(item)], kItemSize, scene,
                     kApply[static_cast<size_t>(category)], item);
      AnswerWithPop(button);
      // Made before the item's picture because the tick is looked up as the button's first child.
      // It starts hidden, as nothing is chosen yet.
      kit.Picture(button, "Tick", "dough_tick", kTickAt, {80, 80}).SetActive(false);
      FittedPicture(kit, button, "Picture", ItemPicture(category, item), kItemPictureAt,
                    kItemPictureBox);
    }
    scene.gridsList.emplace_back(grid);
  }
  GameObject& in = engine.CreateObject("GridInPos", &canvas);
  in.localPosition = {kGridInAt.x, kGridInAt.y, 0};
  scene.gridInPos = in;
  // The two position objects are empty markers. This one repeats the grids' starting place, so a
  // grid sent back here returns to where it began.
  GameObject& out = engine.CreateObject("GridOutPos", &canvas);
  out.localPosition = {kGridOutAt.x, kGridOutAt.y, 0};
  scene.gridOutPos = out;
}

void BuildTabs(layout::SceneKit& kit, GameObject& canvas, Decoration& scene) {
  for (int category = 0; category < decoration::kCategoryCount; ++category) {
    const Vec2 at{kFirstTabX + kTabStep * static_cast<float>(category), kTabsY};
    GameObject& tab = kit.Button(canvas, names::kTabPrefix + std::to_string(category), "decor_tab",
                                 at, kTabSize, scene, &Decoration::SelectGrid, category);
    AnswerWithPop(tab);
    FittedPicture(kit, tab, "Picture", ItemPicture(category, 0), {0, 0}, kTabPictureBox);
  }
  GameObject& hint =
      kit.Picture(canvas, names::kTabHint, "hand",
                  {kFirstTabX + kTabHintOffset.x, kTabsY + kTabHintOffset.y}, {140, 160});
  hint.GetComponent<engine::Image>()->pivot = kFingertip;
  idle::AddHintAnimation(hint, kTabHintSeconds, idle::Mode::kCake);
  // Until a first tab is opened, a child who waits is shown the tabs again.
  auto& again = scene.gameObject().AddComponent<idle::HintOnWait>();
  again.hint = hint;
  again.progress = [decoration = engine::Ref<Decoration>(scene)]() -> std::optional<double> {
    if (!decoration || decoration->selGrid != -1) return std::nullopt;
    return 0.0;
  };
}

// Five stars in a row under a score bubble, lit as the score says.
void ScoreStarsUnder(layout::SceneKit& kit, GameObject& bubble, engine::Text& score) {
  GameObject& row = kit.engine().CreateObject("ScoreStars", &bubble);
  row.localPosition = {kStarsAt.x, kStarsAt.y, 0};
  auto& stars = row.AddComponent<ScoreStars>();
  stars.score = score;
  for (int i = 0; i < kStarCount; ++i) {
    const float x = (static_cast<float>(i) - (kStarCount - 1) / 2.0f) * kStarStep;
    GameObject& star = kit.Picture(row, "Star" + std::to_string(i), "star", {x, 0}, kStarSize);
    auto& image = *star.GetComponent<engine::Image>();
    image.size = kStarSize;
    stars.stars.emplace_back(image);
  }
}

void BuildReview(layout::SceneKit& kit, GameObject& canvas, Decoration& scene) {
  engine::Engine& engine = kit.engine();
  GameObject& review = kit.FullScreen(canvas, names::kReview, "decor_review_bg");
  // The judges' room covers the decorating: nothing under it can be pressed any more.
  review.GetComponent<engine::Image>()->raycastTarget = true;
  for (int i = 0; i < decoration::kJudgeCount; ++i) {
    GameObject& judge = kit.Picture(review, names::kJudgePrefix + std::to_string(i),
                                    "decor_judge_" + std::to_string(i),
                                    kJudgesAt[static_cast<size_t>(i)], kJudgeSize);
    judge.localScale = {kJudgeWaitingScale, kJudgeWaitingScale, 1};
    GameObject& holder = engine.CreateObject("BubbleHolder", &judge);
    holder.localPosition = {kBubbleAt.x, kBubbleAt.y, 0};
    GameObject& bubble =
        kit.Picture(holder, "ScoreBubble", "decor_score_bubble", {0, 0}, kBubbleSize);
    GameObject& score = kit.Label(bubble, "Score", "", kScoreAt, 80, layout::kInk, {150, 110});
    ScoreStarsUnder(kit, bubble, *score.GetComponent<engine::Text>());
    bubble.SetActive(false);
    GameObject& sparkle = engine.CreateObject("Sparkle", &judge);
    sparkle.localPosition = {kBubbleAt.x, kBubbleAt.y, 0};
    auto& effect = sparkle.AddComponent<engine::ParticleEffect>();
    effect.playOnAwake = false;
    effect.Stop();
    effect.loop = false;
    effect.duration = 0.1f;
    effect.emissionRate = 0;
    effect.burstCount = 16;
    effect.direction = 90;
    effect.spread = 360;
    effect.startSpeed = {160, 320};
    effect.gravity = {0, -300};
    effect.lifetime = {0.6f, 0.9f};
    effect.startSize = {22, 36};
    effect.rotationSpeed = {-360, 360};
    effect.startColor = {1, 0.85f, 0.3f, 1};
    effect.endAlpha = 0.2f;
    effect.picture = "star";
    judge.SetActive(false);
    scene.judges[static_cast<size_t>(i)] = judge;
  }
  GameObject& spot = engine.CreateObject("CakePos", &review);
  spot.localPosition = {kCakeReviewAt.x, kCakeReviewAt.y, 0};
  spot.localScale = {kCakeReviewScale, kCakeReviewScale, 1};
  scene.cakePos = spot;
  review.SetActive(false);
  scene.reviewObject = review;
}

}  // namespace

void BuildDecorationScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "decor_bg", layout::Mode::kCake);
  // The second judges' sound: the first greets each judge, the second rings out each score.
  if (GameObject* manager = engine.Find("SoundManagerUnicorn")) {
    // Without a sound manager in the engine the scene is still built, just without this sound. An
    // object found under that name must carry the component, which is used unchecked.
    auto& sounds = *manager->GetComponent<unicorn::SoundManagerUnicorn>();
    sounds.list_enter_sounds.push_back(kit.Sound(*manager, "sparkle"));
  }

  // Has to exist before the helpers run, since they bind buttons to it and fill its fields.
  auto& scene = engine.CreateObject("Decoration").AddComponent<Decoration>();
  BuildCake(kit, canvas, scene);
  BuildGrids(kit, canvas, scene);
  BuildTabs(kit, canvas, scene);

  GameObject& back = kit.Button(canvas, names::kBack, "btn_back", kBackAt, {180, 180});
  // The button above was made without an operation, because its click goes to this component and
  // not to the scene's controller.
  auto& backButton = back.AddComponent<unicorn::BackButtonUnicorn>();
  back.GetComponent<engine::Button>()->onClick.Bind(backButton,
                                                    &unicorn::BackButtonUnicorn::ButtonClicked);

  GameObject& submit = kit.Button(canvas, names::kSubmit, "decor_btn_submit", kSubmitAt, {200, 200},
                                  scene, &Decoration::SubmitForReview);
  submit.AddComponent<unicorn::My_IdleBreathUnicorn>().is_level_2 = true;
  submit.SetActive(false);
  scene.submitButton = submit;

  BuildReview(kit, canvas, scene);
  GameObject& cover = kit.FullScreen(canvas, names::kFadingLayer, "decor_fading");
  auto& coverImage = *cover.GetComponent<engine::Image>();
  // Fully transparent at first, so the scene shows through. Raising the alpha alone brings the
  // cover in.
  coverImage.color = {1, 1, 1, 0};
  scene.fadingLayer = coverImage;

  scene.LoadingPanel = kit.LoadingPanel(names::kNextScene);
  layout::AddInGameMenuUnicorn(kit);
  kit.Fade();
}
