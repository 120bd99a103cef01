#include "platform/audio/audio_system.h"

#include <algorithm>

namespace engine {

void AudioSystem::Unregister(const AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::Update(float /*realDeltaTime*/) {}

}  // namespace engine
