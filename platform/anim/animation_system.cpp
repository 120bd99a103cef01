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
  // An animator leaves the list only when it is destroyed, at the frame's end, so the first
  // `count` stay where they are while handlers add more (and the list may move in memory, hence
  // the index): no copy of the list is needed.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* animator = animators_[i];
    if (animator->isActiveAndEnabled() && !animator->gameObject().destroyRequested()) {
      animator->Advance(deltaTime);
    }
  }
}

}  // namespace engine
