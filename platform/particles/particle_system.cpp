#include "platform/particles/particle_system.h"

#include <algorithm>

namespace engine {

void ParticleSystem::Unregister(const ParticleEffect& effect) { std::erase(effects_, &effect); }

void ParticleSystem::Update(float /*deltaTime*/) {}

}  // namespace engine
