/*
 * Turns the buttons of the mode choice into scene changes. A card logs the choice and loads its
 * scene at once, while Home starts a routine that returns to the pizza menu after half a second.
 */
#include "frontend/mode_selection/mode_selection.h"

#include "core/flow/load_scene_after.h"
#include "core/scene_names.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"

void ModeSelection::Start() {
  if (SoundManager::instance) sound::Play(SoundManager::instance->bg_2);
  engine().analytics().LogEvent("ModeSelection");
}

void ModeSelection::Pizza() {
  engine().analytics().LogEvent("PizzaSelect");
  engine().LoadScene(scene_names::kPizzaSelection);
}

void ModeSelection::Cake() {
  engine().analytics().LogEvent("CakeSelect");
  engine().LoadScene(scene_names::kOrder);
}

void ModeSelection::Home() {
  StartRoutine(WaitHome());
}

// Not a coroutine itself: it hands on the routine that LoadSceneAfter makes, and Home starts that.
engine::Routine ModeSelection::WaitHome() {
  return flow::LoadSceneAfter(engine(), 0.5, scene_names::kPizzaMainMenu);
}
