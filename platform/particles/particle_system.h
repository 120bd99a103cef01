#pragma once

#include <vector>

namespace engine {

class ParticleEffect;

// Advances every particle effect once per frame.
class ParticleSystem {
 public:
  void Register(ParticleEffect& effect) { effects_.push_back(&effect); }
  void Unregister(const ParticleEffect& effect);
  void Update(float deltaTime);

 private:
  std::vector<ParticleEffect*> effects_;
};

}  // namespace engine
