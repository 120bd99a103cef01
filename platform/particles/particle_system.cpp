#include "platform/particles/particle_system.h"

#include <algorithm>

#include "platform/particles/particle_effect.h"

namespace engine {

void ParticleSystem::Unregister(const ParticleEffect& effect) {
  std::erase(effects_, &effect);
}

void ParticleSystem::Update(float deltaTime) {
  for (ParticleEffect* effect : effects_) {
    if (effect->isActiveAndEnabled()) effect->Simulate(deltaTime);
  }
}

}  // namespace engine
