/*
 * Puts the tapped shape into the game state and leaves by way of the Loading panel, with the fade
 * to black half a second behind it. SelectShape stores the index before it starts SwitchScene,
 * which takes no argument. Home goes through a delayed load instead and stores nothing.
 */
#include "pizza/shape/shape_selection.h"

#include <string>

#include "core/flow/fade_screen.h"
#include "core/flow/load_scene_after.h"
#include "core/game_manager.h"
#include "core/scene_data.h"
#include "core/scene_names.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"

namespace {
constexpr double kFadeDelaySeconds = 0.5;
constexpr double kAfterFadeSeconds = 1;
constexpr double kHomeDelaySeconds = 2.5;
}  // namespace

void ShapeSelection::Start() {
  engine().analytics().LogEvent("ShapeSelection");
  if (SoundManager::instance) sound::Play(SoundManager::instance->bg_1);
}

void ShapeSelection::SelectShape(int n) {
  // Later scenes pick a picture per shape with it: an index they cannot have is refused here.
  if (n < 0 || n >= kShapeCount) {
    engine().log().Error("shape selection: there is no shape " + std::to_string(n));
    return;
  }
  GameManager::Instance().selectedShape = n;
  // A second tap starts another routine: tapping 1 and then 3 leaves selectedShape at 3.
  StartRoutine(SwitchScene());
  if (SoundManager::instance) SoundManager::instance->PlayClickSound();
}

engine::Routine ShapeSelection::SwitchScene() {
  if (Loading) {
    Loading->SetActive(true);
  } else {
    engine().log().Error("shape selection: no loading screen to leave through");
  }
  // Logged before the first wait, so it does not depend on the routine being resumed.
  engine().analytics().LogEvent("ShapeSelectionEnd");
  co_await engine::Wait(kFadeDelaySeconds);
  if (auto* fade = engine().FindObjectOfType<FadeScreen>()) fade->FadeToBlack();
  co_await engine::Wait(kAfterFadeSeconds);
}

void ShapeSelection::Home() {
  StartRoutine(flow::LoadSceneAfter(engine(), kHomeDelaySeconds, scene_names::kPizzaMainMenu));
}
