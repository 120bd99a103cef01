/*
 * Binds the click of the button on its own object to a routine that shows Loading, plays the click
 * sound and starts the cover. The routine loads no scene itself.
 */
#include "core/flow/ui_button.h"

#include "core/flow/fade_screen.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"
#include "platform/ui/button.h"

void UiButton::Start() {
  auto* button = gameObject().GetComponent<engine::Button>();
  if (!button) {
    engine().log().Error("scene button '" + gameObject().name() + "' has no button");
    return;
  }
  button->onClick.Bind(*this, &UiButton::LoadTargetedScene);
}

void UiButton::LoadTargetedScene() {
  StartRoutine(Leave());
}

engine::Routine UiButton::Leave() {
  if (Loading) Loading->SetActive(true);
  if (SoundManager::instance) SoundManager::instance->PlayClickSound();
  if (auto* fade = engine().FindObjectOfType<FadeScreen>()) {
    fade->FadeToBlack();
    // Shorter than FadeScreen::kFadeSeconds, so the cover is still darkening when this wait ends.
    co_await engine::Wait(1);
  }
  co_await engine::Wait(0.1);
}
