/*
 * Replays the animator's current state whenever the hint is enabled, so that the clip's closing
 * event fires again; without an animator or a current state it does nothing.
 */
#include "core/idle/indicator.h"

#include "platform/anim/animator.h"
#include "platform/objects/game_object.h"

namespace idle {

template <class Derived>
void SelfHidingHint<Derived>::OnEnable() {
  auto* animator = this->gameObject().template GetComponent<engine::Animator>();
  if (animator && !animator->currentState().empty()) animator->Play(animator->currentState());
}

template class SelfHidingHint<Indicator>;
template class SelfHidingHint<unicorn::IndicatorUnicorn>;

}  // namespace idle
