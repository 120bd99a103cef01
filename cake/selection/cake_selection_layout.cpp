#include "cake/selection/cake_selection_layout.h"

#include <array>
#include <string>

#include "cake/selection/cake_selection.h"
#include "cake/selection/cake_selection_names.h"
#include "core/flow/back_button_unicorn.h"
#include "core/idle/hint_animation.h"
#include "core/idle/hint_on_wait.h"
#include "core/idle/idle_breath.h"
#include "core/idle/spin.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "core/menu/in_game_menu_layout.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

using layout::GameObject;
using layout::Vec2;
namespace names = cake_selection::names;

namespace {

// In cake-index order, which is also the buttons' reading order: three on top, three below.
constexpr std::array<const char*, cake_selection::kCakeCount> kCakePictures{
    "cake_btn_strawberry", "cake_btn_banana", "cake_btn_blueberry",
    "cake_btn_orange",     "cake_btn_cherry", "cake_btn_kiwi"};

// --- Geometry, in design pixels from the screen's centre -----------------------------------------

constexpr float kColumnX[] = {-500, 0, 500};
constexpr float kRowY[] = {150, -260};
constexpr Vec2 kButtonSize{300, 300};
// The badge sits on the button's top right corner, over the card's edge.
constexpr Vec2 kBadgeAt{105, 115};
// The hand lies in the gap beside the first cake and points left at it, bobbing, until the first
// choice ever or the end of its clip.
constexpr Vec2 kHandAt{-360, 140};
constexpr float kHandTurn = 90;  // degrees: its fingertip, drawn at the top, points left
constexpr float kHandSeconds = 10;

constexpr float kTitleStarX = 560;

// Over the scene, under the loading canvas.
constexpr int kFadingSortingOrder = 100;

Vec2 ButtonAt(int cake) {
  return {kColumnX[cake % 3], kRowY[cake / 3]};
}

GameObject& CakeButton(layout::SceneKit& kit, GameObject& canvas, CakeSelection& selection,
                       int cake) {
  GameObject& button = kit.Button(canvas, names::Button(cake), kCakePictures[cake], ButtonAt(cake),
                                  kButtonSize, selection, &CakeSelection::SelectCake, cake);
  // Each cake breathes gently, inviting a tap; the chosen one's pop takes over from it.
  button.AddComponent<unicorn::My_IdleBreathUnicorn>().is_level_1 = true;
  // The first child: the badge of a cake not made yet, which a finished cake loses.
  GameObject& badge = kit.Picture(button, "Badge", "cake_badge_new", kBadgeAt, {150, 110});
  kit.Label(badge, "Label", "New", {0, 6}, 40, engine::Color::White(), {120, 60});
  return button;
}

}  // namespace

void BuildCakeSelectionScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "cake_selection_bg", layout::Mode::kCake);
  auto& selection = engine.CreateObject("CakeSelection").AddComponent<CakeSelection>();

  GameObject& title = kit.Label(canvas, "Title", "Which cake shall we bake?", {0, 380}, 76,
                                layout::kInk, {1300, 110});
  // A star spins at either end of the title.
  for (float side : {-1.f, 1.f}) {
    kit.Picture(title, side < 0 ? "StarLeft" : "StarRight", "star", {side * kTitleStarX, 0},
                {90, 90})
        .AddComponent<unicorn::DoTweenRotationUnicorn>();
  }
  for (int cake = 0; cake < cake_selection::kCakeCount; ++cake) {
    selection.cakeButtons.emplace_back(CakeButton(kit, canvas, selection, cake));
    selection.cakeButotnSprites.emplace_back(kCakePictures[cake]);
  }

  GameObject& hand = kit.Picture(canvas, names::kHand, "hand", kHandAt, {140, 160});
  hand.GetComponent<engine::Image>()->pivot = {0.34f, 0.94f};
  hand.localEulerAngles = {0, 0, kHandTurn};
  idle::AddHintAnimation(hand, kHandSeconds, idle::Mode::kCake);
  selection.HandInd = hand;
  // The hand nudges once; a child who has not chosen after a while is shown it again.
  auto& again = selection.gameObject().AddComponent<idle::HintOnWait>();
  again.hint = hand;
  again.progress = [first = engine::Ref<engine::Button>(
                        *selection.cakeButtons.front()->GetComponent<engine::Button>())]()
      -> std::optional<double> {
    if (!first || !first->isActiveAndEnabled()) return std::nullopt;
    return 0.0;
  };

  // Back to the choice of pizza or cake.
  GameObject& back = kit.Button(canvas, names::kBack, "btn_back", {-820, 420}, {180, 180});
  auto& backButton = back.AddComponent<unicorn::BackButtonUnicorn>();
  back.GetComponent<engine::Button>()->onClick.Bind(backButton,
                                                    &unicorn::BackButtonUnicorn::ButtonClicked);

  selection.LoadingPanel = kit.LoadingPanel(names::kNextScene);

  GameObject& cover = kit.FullScreen(kit.Canvas("FadingCanvas", kFadingSortingOrder),
                                     names::kFadingLayer, "fade_black");
  auto& coverImage = *cover.GetComponent<engine::Image>();
  coverImage.raycastTarget = true;  // no cake is chosen unseen
  selection.fadingLayer = coverImage;
  layout::AddInGameMenuUnicorn(kit);
}
