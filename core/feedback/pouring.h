#pragma once

#include "core/sound/sound_groups.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_effect.h"

namespace feedback {

// Starts or stops what a pour shows and sounds: its stream of particles and a source of the
// mode's sound manager, SoundManager or unicorn::SoundManagerUnicorn (either may be missing).
template <class Manager>
void SetPouring(engine::ParticleEffect* stream, typename Manager::Source Manager::*sound,
                bool pouring) {
  if (stream) {
    if (pouring) {
      stream->Play();
    } else {
      stream->Stop();
    }
  }
  Manager* sounds = Manager::instance.get();
  engine::AudioSource* source = sounds ? (sounds->*sound).get() : nullptr;
  if (pouring) {
    sound::Play(source);
  } else {
    sound::Stop(source);
  }
}

}  // namespace feedback
