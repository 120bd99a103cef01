/*
 * Carries out the button actions of the cake-mode menu: scene changes, replay, the exit dialog and
 * the stopping of sounds and fireworks. Sound requests go through SoundManagerUnicorn::instance,
 * which can be null, so it is tested before use. The dialog opened last stays in activeDialogue,
 * which OPEN_DIALOGUE replaces and CLOSE_DIALOGUE reads.
 */
#include "core/menu/ui_manager_unicorn.h"

#include "core/scene_data.h"
#include "core/scene_names.h"
#include "core/settings.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"

namespace unicorn {

void UiManagerUnicorn::PlayClick() {
  if (SoundManagerUnicorn::instance) SoundManagerUnicorn::instance->PlayClickSound();
}

std::string UiManagerUnicorn::RatingPage() const {
  return settings::StorePageOf(engine().application().PackageIdentifier());
}

void UiManagerUnicorn::TrunOffUnnecessarySounds() {
  if (SoundManagerUnicorn::instance) SoundManagerUnicorn::instance->StopAll_LoopingSounds();
}

void UiManagerUnicorn::Click_Home_Btn() {
  PlayClick();
  engine().LoadScene(scene_names::kMenusMainMenu);
  StopFireworks();
}

void UiManagerUnicorn::Click_Back_Btn() {
  engine().LoadScene(scene_names::kMenusSelection);
  PlayClick();
  StopFireworks();
}

void UiManagerUnicorn::StopFireworks() {
  SoundManagerUnicorn* sounds = SoundManagerUnicorn::instance.get();
  if (!sounds) return;
  for (int i = 0; i < 2; ++i) {
    // A scene that lists a single effect has entry 0 stopped and gets an error line for entry 1.
    if (auto* effect = scene_data::EntryAt(engine(), sounds->fireworks, i, "fireworks"))
      effect->Stop();
  }
}

void UiManagerUnicorn::ReplayBtn() {
  engine().LoadScene(engine().sceneName());
}

void UiManagerUnicorn::Open_Exit_Dialogue() {
  if (!exit_dialogue) {
    engine().log().Error("in-game menu: the exit dialog is missing");
    return;
  }
  OPEN_DIALOGUE(*exit_dialogue);
}

void UiManagerUnicorn::OPEN_DIALOGUE(engine::GameObject& dummyDialogue) {
  if (activeDialogue) {
    // A pop still running would go on scaling the old dialog after the reset to 0.3 below.
    // Reopening the dialog that is already active passes here too, so it pops again from the small
    // size.
    engine().tweens().Kill(*activeDialogue);
    activeDialogue->SetActive(false);
    activeDialogue->localScale = {0.3f, 0.3f, 1};
  }
  scene_data::SetShown(dialogues.get(), true);
  activeDialogue = dummyDialogue;
  dummyDialogue.SetActive(true);
  PopOpen(dummyDialogue);
}

void UiManagerUnicorn::CLOSE_DIALOGUE() {
  // activeDialogue is kept after closing, so a dialog opened during the closing pop still finds
  // the old one, cuts its pop short and hides it.
  if (activeDialogue) PopClosed(*activeDialogue);
}

}  // namespace unicorn
