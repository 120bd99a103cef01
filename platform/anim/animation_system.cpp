#include "platform/anim/animation_system.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/objects/game_object.h"

namespace engine {

void AnimationSystem::Unregister(const Animator& animator) {
  std::erase(animators_, &animator);
}

void AnimationSystem::Update(float deltaTime) {
  // Event handlers may create animators, which are appended and wait for the next frame, or
  // switch others off. None can go during the walk: animators leave in OnDestroy, and
  // destruction waits for the end of the frame. So the walk needs no copy of the list (a copy
  // of weak references was an allocation and two atomic counts per animator per frame).
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* animator = animators_[i];
    if (animator->isActiveAndEnabled() && !animator->gameObject().destroyRequested()) {
      animator->Advance(deltaTime);
    }
  }
}

}  // namespace engine
