/*
 * Starts one music track at scene start, from the manager cakeMode selects, or nothing without
 * that manager.
 */
#include "core/sound/opening_music.h"

#include "core/sound/sound_manager.h"

void OpeningMusic::Start() {
  if (cakeMode) {
    if (unicorn::SoundManagerUnicorn::instance) {
      sound::Play(unicorn::SoundManagerUnicorn::instance->bgSound1);
    }
  } else if (SoundManager::instance) {
    sound::Play(SoundManager::instance->bg_1);
  }
}
