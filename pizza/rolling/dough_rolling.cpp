/*
 * Runs the scene from the moment the dough is flat. DoughCheck calls RollingDone, which takes the
 * pin out of play and starts the introduceCutter coroutine; that hides the pin between two fades,
 * jumps the cutter in, has CutterLanded swap the dough for its shaped picture, and ends by
 * awaiting Leave. Apart from the landing, the steps are timed by fixed waits and not by the fades
 * or tweens reporting back, so the durations have to be changed together.
 */
#include "pizza/rolling/dough_rolling.h"

#include "core/flow/fade_screen.h"
#include "core/flow/load_scene_after.h"
#include "core/game_manager.h"
#include "core/scene_data.h"
#include "core/scene_names.h"
#include "core/sound/sound_manager.h"
#include "pizza/rolling/roller_drag.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/objects/weak_call.h"
#include "platform/ui/image.h"

namespace {
constexpr float kOffScreenX = 20;  // world units, past the right edge
constexpr float kPinLeavesSeconds = 1;
constexpr float kCutterJumpHeight = 1;
constexpr float kCutterJumpSeconds = 1;
constexpr double kBeforeFadeSeconds = 1;
constexpr double kFadeOutSeconds = 1;
constexpr double kFadeInSeconds = 1.5;
// Counted from the start of the cutter's jump in, not from its landing: with a 1 s jump, 2 s
// leaves the cutter resting on the dough for about 1 s.
constexpr double kStampSeconds = 2;
constexpr double kFireworksSeconds = 1;
constexpr double kAfterFadeSeconds = 1;
constexpr double kHomeDelaySeconds = 2.5;

// Gives the object the picture at the picture's own size.
FadeScreen* Fade(engine::Engine& engine) {
  return engine.FindObjectOfType<FadeScreen>();
}
}  // namespace

const std::string* DoughRolling::PictureOfShape(const std::vector<std::string>& pictures,
                                                const char* listName) {
  return scene_data::ValueAt(engine(), pictures, GameManager::Instance().selectedShape, listName);
}

void DoughRolling::Start() {
  engine().analytics().LogEvent("DoughRolling");
  scene_data::ShowPicture(doughCutter.get(),
                          PictureOfShape(doughCuttterSprites, "doughCuttterSprites"));
  if (SoundManager::instance) sound::Play(SoundManager::instance->bg_2);
}

void DoughRolling::StopRollingSound() {
  if (SoundManager::instance && SoundManager::instance->roll_dough_sound) {
    SoundManager::instance->roll_dough_sound->Stop();
  }
}

void DoughRolling::RollingDone() {
  if (roller) {
    if (auto* area = roller->GetComponent<engine::TouchArea>()) area->SetEnabled(false);
    if (auto* pin = roller->GetComponent<RollerDrag>()) {
      pin->is_dragable = false;
      // Cleared here because OnPointerUp ignores a pin that is no longer dragable. Left true, it
      // would make RollerDrag::Update take the slide off the screen for rolling, and start the
      // sound and the dough's clip again.
      pin->is_down = false;
    }
  }
  StopRollingSound();
  if (roller) engine().tweens().MoveX(*roller, kOffScreenX, kPinLeavesSeconds);
  StartRoutine(introduceCutter());
}

engine::Routine DoughRolling::introduceCutter() {
  StopRollingSound();
  co_await engine::Wait(kBeforeFadeSeconds);
  StopRollingSound();
  if (auto* fade = Fade(engine())) fade->FadeToBlack();
  co_await engine::Wait(kFadeOutSeconds);
  // The pin's 1 s slide began 2 s earlier, so it is over by now.
  if (roller) roller->SetActive(false);
  if (auto* fade = Fade(engine())) fade->FadeToWhite();
  co_await engine::Wait(kFadeInSeconds);
  if (doughCutter && shapeCutterPos) {
    engine()
        .tweens()
        .Jump(*doughCutter, shapeCutterPos->position(), kCutterJumpHeight, 1, kCutterJumpSeconds)
        .OnComplete(engine::WeakCall(*this, &DoughRolling::CutterLanded));
  } else {
    // Without a cutter or a place for it the dough is still shaped, so the scene goes on.
    engine().log().Error("dough rolling: no cutter or no place for it on the dough");
    CutterLanded();
  }
  co_await engine::Wait(kStampSeconds);
  if (doughCutter) {
    const engine::Vec3 at = doughCutter->position();
    // Not awaited: the cutter flies off while Leave plays the fireworks, and its 1 s jump fits in
    // the 1 s wait there before the fade.
    engine().tweens().Jump(*doughCutter, {kOffScreenX, at.y + kOffScreenX, 0}, kCutterJumpHeight, 1,
                           kCutterJumpSeconds);
  }
  co_await Leave();
}

void DoughRolling::CutterLanded() {
  // The picture is set before the object is shown, because the layout builds it with the round
  // dough whatever shape was chosen.
  scene_data::ShowPicture(doughShape.get(), PictureOfShape(doughShapeSprites, "doughShapeSprites"));
  if (doughShape) doughShape->SetActive(true);
  if (dough) dough->SetActive(false);
  if (SoundManager::instance) SoundManager::instance->PlayApplySound();
}

engine::Routine DoughRolling::Leave() {
  if (SoundManager::instance) SoundManager::instance->PlayFireworkds_Par();
  engine().analytics().LogEvent("DoughRollingEnd");
  co_await engine::Wait(kFireworksSeconds);
  if (auto* fade = Fade(engine())) fade->FadeToBlack();
  if (Loading) {
    Loading->SetActive(true);
  } else {
    engine().log().Error("dough rolling: no loading screen to leave through");
  }
  co_await engine::Wait(kAfterFadeSeconds);
}

void DoughRolling::Home() {
  StartRoutine(flow::LoadSceneAfter(engine(), kHomeDelaySeconds, scene_names::kPizzaMainMenu));
}
