/*
 * Clears the game state when the scene starts, stores the tapped pizza's index there and leaves.
 * SwitchScene takes no pizza: the choice travels in the game state. It names no next scene either,
 * but shows the Loading panel, which the layout builds for the grocery shop, and then fades to
 * black.
 */
#include "pizza/selection/pizza_selection.h"

#include <string>

#include "core/flow/fade_screen.h"
#include "core/flow/load_scene_after.h"
#include "core/game_manager.h"
#include "core/scene_names.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"

namespace {
constexpr double kFadeDelaySeconds = 0.5;
constexpr double kAfterFadeSeconds = 1;
constexpr double kHomeDelaySeconds = 2.5;
}  // namespace

void PizzaSelection::Start() {
  engine().analytics().LogEvent("PizzaSelection");
  ResetSelection();
  if (SoundManager::instance) sound::Play(SoundManager::instance->bg_3);
}

void PizzaSelection::ResetSelection() {
  GameManager::Instance().ResetForNewPizza();
}

void PizzaSelection::SelectPizza(int n) {
  // Checked before anything is stored, so a refused index keeps the earlier choice: with eight
  // rows, 7 passes and 8 is logged and dropped, without a click.
  if (n < 0 || n >= kPizzaCount) {
    engine().log().Error("pizza selection: there is no pizza " + std::to_string(n));
    return;
  }
  engine().analytics().LogEvent("LevelStart" + std::to_string(n));
  GameManager::Instance().selectedPizza = n;
  StartRoutine(SwitchScene());
  if (SoundManager::instance) SoundManager::instance->PlayClickSound();
}

engine::Routine PizzaSelection::SwitchScene() {
  if (Loading) {
    Loading->SetActive(true);
  } else {
    engine().log().Error("pizza selection: no loading screen to leave through");
  }
  co_await engine::Wait(kFadeDelaySeconds);
  if (auto* fade = engine().FindObjectOfType<FadeScreen>()) fade->FadeToBlack();
  engine().analytics().LogEvent("PizzaSelectionEnd");
  co_await engine::Wait(kAfterFadeSeconds);
}

void PizzaSelection::Home() {
  StartRoutine(WaitHome());
}

engine::Routine PizzaSelection::WaitHome() {
  return flow::LoadSceneAfter(engine(), kHomeDelaySeconds, scene_names::kModeSelection);
}
