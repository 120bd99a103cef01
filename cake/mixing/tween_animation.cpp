/*
 * Plays one tween at a time on its own object and keeps its handle for stopping it.
 */
#include "cake/mixing/tween_animation.h"

#include "platform/engine.h"

namespace mixing {

void TweenAnimation::Play() {
  // Without this, a replay would lose the handle of a shake that loops endlessly.
  Kill();
  engine::TweenManager& tweens = engine().tweens();
  switch (kind) {
    case Kind::kLocalMove:
      playing_ = tweens.LocalMove(gameObject(), to, seconds).SetEase(engine::Ease::kOutBack);
      break;
    case Kind::kShakeAngle:
      playing_ = tweens.ShakeRotation(gameObject(), seconds, strength).SetLoops(-1);
      break;
  }
}

void TweenAnimation::Kill() {
  playing_.Kill();
  playing_ = {};
}

}  // namespace mixing
