#include "platform/anim/animation_system.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"

namespace engine {

void AnimationSystem::Unregister(const Animator& animator) {
  std::erase(animators_, &animator);
}

void AnimationSystem::Update(float deltaTime) {
  // Event handlers may create animators (they wait for the next frame) or switch others off.
  const std::vector<Ref<Animator>> frame(animators_.begin(), animators_.end());
  for (const Ref<Animator>& ref : frame) {
    Animator* animator = ref.get();
    if (animator && animator->isActiveAndEnabled() && !animator->gameObject().destroyRequested()) {
      animator->Advance(deltaTime);
    }
  }
}

}  // namespace engine
