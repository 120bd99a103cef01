#include "platform/particles/particle_system.h"

#include <algorithm>

#include "platform/particles/particle_effect.h"

namespace engine {

void ParticleSystem::Unregister(const ParticleEffect& effect) {
  std::erase(effects_, &effect);
}

void ParticleSystem::Update(float deltaTime) {
  // An effect neither emitting nor with particles alive has nothing to advance, and most of a
  // scene's effects wait so for their next Play.
  for (ParticleEffect* effect : effects_) {
    if (effect->isPlaying() && effect->isActiveAndEnabled()) effect->Simulate(deltaTime);
  }
}

}  // namespace engine
