#include "pizza/rolling/dough_rolling_layout.h"

#include <array>
#include <memory>
#include <string>

#include "core/idle/hint_on_wait.h"
#include "core/layout/press_answer.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "core/menu/in_game_menu_layout.h"
#include "pizza/rolling/dough_check.h"
#include "pizza/rolling/dough_rolling.h"
#include "pizza/rolling/dough_rolling_names.h"
#include "pizza/rolling/roller_drag.h"
#include "platform/anim/animator.h"
#include "platform/input/touch_area.h"

using engine::AnimatedProperty;
using layout::GameObject;
using layout::Marker;
using layout::Vec2;
namespace names = rolling::names;

namespace {

// Per shape index, in the order of the shape selection's cards.
constexpr std::array<const char*, 5> kShapeKeys{"round", "square", "heart", "star", "flower"};

// --- Geometry, in design pixels from the screen's centre -----------------------------------------

// The dough lies in the middle of the board; the cutter lands on it.
constexpr Vec2 kDoughAt{0, -40};
constexpr Vec2 kDoughSize{760, 540};
// The pin starts across the foot of the dough and rolls between these heights, so it always
// stays on the board and clear of the home button.
constexpr Vec2 kPinAt{0, -330};
constexpr Vec2 kPinSize{900, 180};
constexpr Vec2 kPinArea{900, 200};
constexpr float kPinLowest = -390, kPinHighest = 300;
// The hint hand starts on the barrel, right of the middle, and slides up the pin's space.
constexpr Vec2 kHintFrom{150, -10};
// The cutter waits past the right edge and jumps in once the dough is flat.
constexpr Vec2 kCutterRest{1250, 250};
constexpr Vec2 kShapeSize{480, 480};
// The canvas lies at depth 0, this far in front of the camera.
constexpr float kCanvasDepth = 10;

// How much rolling the dough needs: the length of its clip while the pin is moving.
constexpr float kFlattenSeconds = 4;
constexpr float kPinTurnSeconds = 0.3f;

// The lump spreads into a half-rolled and then a flat round, each growing a little while it
// shows; the last frame reports that the dough is flat.
std::shared_ptr<engine::AnimationClip> FlatteningClip() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = kFlattenSeconds;
  const float third = kFlattenSeconds / 3;
  clip->Pictures("", {{0, "rolling_dough_lump"},
                      {third, "rolling_dough_half"},
                      {2 * third, "rolling_dough_flat"}})
      .Curve("", AnimatedProperty::kScaleX,
             {{0, 0.9f},
              {third - 0.01f, 1},
              {third, 0.92f},
              {2 * third - 0.01f, 1},
              {2 * third, 0.95f},
              {kFlattenSeconds, 1}})
      .Event(kFlattenSeconds, names::kRollingCompleted);
  return clip;
}

// The barrel's grain steps along, so the pin seems to turn as it rolls.
std::shared_ptr<engine::AnimationClip> PinTurningClip() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->duration = kPinTurnSeconds;
  clip->loop = true;
  clip->Pictures("", {{0, "rolling_pin"}, {kPinTurnSeconds / 2, "rolling_pin_turned"}});
  return clip;
}

engine::Animator& AddClip(GameObject& object, const char* state,
                          std::shared_ptr<engine::AnimationClip> clip) {
  auto& animator = object.AddComponent<engine::Animator>();
  animator.AddState(state, std::move(clip));
  animator.defaultState = state;
  // Still until the pin is held and moved.
  animator.SetEnabled(false);
  return animator;
}

}  // namespace

void BuildDoughRollingScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "rolling_bg");

  auto& rolling = engine.CreateObject("DoughRolling").AddComponent<DoughRolling>();
  for (const char* shape : kShapeKeys) {
    rolling.doughShapeSprites.push_back(std::string("rolling_dough_") + shape);
    rolling.doughCuttterSprites.push_back(std::string("rolling_cutter_") + shape);
  }

  GameObject& dough =
      kit.Picture(canvas, names::kDough, "rolling_dough_lump", kDoughAt, kDoughSize);
  AddClip(dough, names::kFlattenState, FlatteningClip());
  dough.AddComponent<DoughCheck>()._script = rolling;
  rolling.dough = dough;

  GameObject& shaped =
      kit.Picture(canvas, names::kShapedDough, "rolling_dough_round", kDoughAt, kShapeSize);
  shaped.SetActive(false);
  rolling.doughShape = shaped;
  rolling.shapeCutterPos = Marker(canvas, "CutterLanding", kDoughAt);

  GameObject& pin = kit.Picture(canvas, names::kPin, "rolling_pin", kPinAt, kPinSize);
  pin.AddComponent<engine::TouchArea>(kPinArea);
  AddClip(pin, names::kRollState, PinTurningClip());
  auto& roller = pin.AddComponent<RollerDrag>();
  roller._doughRollinggScript = rolling;
  roller.screenPoint = {0, 0, kCanvasDepth};
  roller.min_y = Marker(canvas, "PinLowest", {kPinAt.x, kPinLowest});
  roller.max_y = Marker(canvas, "PinHighest", {kPinAt.x, kPinHighest});
  roller.min_x = Marker(canvas, "PinLeftmost", {-kPinSize.x / 2, kPinAt.y});
  roller.max_x = Marker(canvas, "PinRightmost", {kPinSize.x / 2, kPinAt.y});
  GameObject& hand = kit.Picture(pin, "HintHand", "hand", kHintFrom, {140, 160});
  // The fingertip is the hand's point.
  hand.GetComponent<engine::Image>()->pivot = {0.34f, 0.94f};
  roller.Indicator = hand;
  rolling.roller = pin;
  // The hand goes at the first touch of the pin; a dough left half-rolled brings it back.
  auto& again = rolling.gameObject().AddComponent<idle::HintOnWait>();
  again.hint = hand;
  again.progress = [held = engine::Ref<RollerDrag>(roller),
                    flattening = engine::Ref<engine::Animator>(
                        *dough.GetComponent<engine::Animator>())]() -> std::optional<double> {
    if (!held || !held->is_dragable || !flattening) return std::nullopt;
    return flattening->stateTime();
  };

  // Drawn over the dough it stamps; it waits off the screen until then.
  rolling.doughCutter =
      kit.Picture(canvas, names::kCutter, "rolling_cutter_round", kCutterRest, kShapeSize);

  GameObject& home = kit.Button(canvas, names::kHome, "btn_home", {-820, 420}, {180, 180}, rolling,
                                &DoughRolling::Home);
  // Home waits before it leaves: it clicks and throbs until it does.
  layout::AnswerEachPress(home, layout::Mode::kPizza, layout::Answer::kClickAndThrob);

  rolling.Loading = kit.LoadingPanel(names::kNextScene);
  layout::AddInGameMenu(kit);
  kit.Fade();
}
