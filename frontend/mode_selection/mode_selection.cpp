/*
 * Logs each choice and loads its scene; the cards leave at once, Home after half a second.
 */
#include "frontend/mode_selection/mode_selection.h"

#include "core/sound/sound_manager.h"
#include "platform/engine.h"

void ModeSelection::Start() {
  if (SoundManager::instance) sound::Play(SoundManager::instance->bg_2);
  engine().analytics().LogEvent("ModeSelection");
}

void ModeSelection::Pizza() {
  engine().analytics().LogEvent("PizzaSelect");
  engine().LoadScene("2PizzaSelection");
}

void ModeSelection::Cake() {
  engine().analytics().LogEvent("CakeSelect");
  // The same scene that the cake menu's play button opens.
  engine().LoadScene("Order");
}

void ModeSelection::Home() {
  StartRoutine(HomeLater());
}

engine::Routine ModeSelection::HomeLater() {
  // A card pressed during this wait wins, since its scene loads first.
  co_await engine::Wait(0.5);
  WaitHome();
}

void ModeSelection::WaitHome() {
  engine().LoadScene("1MainMenu");
}
