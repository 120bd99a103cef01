#include "platform/anim/animation_system.h"

#include <algorithm>

namespace engine {

void AnimationSystem::Unregister(const Animator& animator) {
  std::erase(animators_, &animator);
}

void AnimationSystem::Update(float /*deltaTime*/) {}

}  // namespace engine
