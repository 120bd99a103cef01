#pragma once

#include <vector>

namespace engine {

class Animator;

// Advances every live animator once per frame, after the tweens.
class AnimationSystem {
 public:
  void Register(Animator& animator) { animators_.push_back(&animator); }
  void Unregister(const Animator& animator);
  void Update(float deltaTime);

 private:
  std::vector<Animator*> animators_;
};

}  // namespace engine
