#pragma once

#include "core/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_effect.h"

namespace feedback {

// Starts or stops what a pour shows and sounds: its stream of particles and the sound manager's
// source (either may be missing).
inline void SetPouring(engine::ParticleEffect* stream, SoundManager::Source SoundManager::*sound,
                       bool pouring) {
  if (stream) {
    if (pouring) {
      stream->Play();
    } else {
      stream->Stop();
    }
  }
  SoundManager* sounds = SoundManager::instance.get();
  engine::AudioSource* source = sounds ? (sounds->*sound).get() : nullptr;
  if (!source) return;
  if (pouring) {
    source->Play();
  } else {
    source->Stop();
  }
}

}  // namespace feedback
