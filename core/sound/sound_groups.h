#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/objects/ref.h"
#include "platform/particles/particle_effect.h"

namespace sound {

using Sources = std::vector<engine::Ref<engine::AudioSource>>;
using Effects = std::vector<engine::Ref<engine::ParticleEffect>>;

// Plays (or starts) a uniformly drawn member of a group. An empty group plays nothing, and a
// member whose object has gone is skipped rather than followed.
template <class T>
void PlayRandom(engine::Engine& engine, const std::vector<engine::Ref<T>>& group) {
  if (group.empty()) return;
  const int index = engine.random().Range(0, static_cast<int>(group.size()));
  if (T* member = group[static_cast<size_t>(index)].get()) member->Play();
}

inline void Play(engine::AudioSource* source) {
  if (source) source->Play();
}
inline void Play(const engine::Ref<engine::AudioSource>& source) {
  Play(source.get());
}
inline void Stop(engine::AudioSource* source) {
  if (source) source->Stop();
}

// A clip that runs while something lasts (a roll, a grating, a stir): started when `on` and not
// yet running, so it is never restarted, and stopped when not.
inline void KeepPlaying(engine::AudioSource* source, bool on) {
  if (!source) return;
  if (!on) {
    if (source->isPlaying()) source->Stop();
  } else if (!source->isPlaying()) {
    source->Play();
  }
}

inline void StopAll(const Sources& sources) {
  for (const auto& source : sources) {
    Stop(source.get());
  }
}

}  // namespace sound
