/*
 * Picks the destination from the scene's name at the moment of the click.
 */
#include "core/flow/back_button_unicorn.h"

#include "core/scene_names.h"
#include "core/sound/sound_manager.h"
#include "platform/engine.h"

namespace unicorn {

void BackButtonUnicorn::ButtonClicked() {
  // Without a sound manager the button is silent but still leaves.
  if (SoundManagerUnicorn::instance) SoundManagerUnicorn::instance->PlayClickSound();
  const bool inSelection = engine().sceneName() == scene_names::kCakeSelection;
  engine().LoadScene(inSelection ? scene_names::kModeSelection : scene_names::kCakeSelection);
}

}  // namespace unicorn
