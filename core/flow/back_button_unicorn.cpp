/*
 * Plays the click if there is a sound manager, then picks the scene to load from the current
 * scene's name.
 */
#include "core/flow/back_button_unicorn.h"

#include "core/sound/sound_manager.h"
#include "platform/engine.h"

namespace unicorn {

void BackButtonUnicorn::ButtonClicked() {
  if (SoundManagerUnicorn::instance) SoundManagerUnicorn::instance->PlayClickSound();
  const bool inSelection = engine().sceneName() == "CakeSelectionUnicorn";
  engine().LoadScene(inSelection ? "ModeSelection" : "CakeSelectionUnicorn");
}

}  // namespace unicorn
