/*
 * Keeps objects turning in two ways: endless tweens set up once in Start, and a stored angle
 * advanced on every update.
 */
#include "core/idle/spin.h"

#include "platform/engine.h"

namespace idle {

template <class Derived>
void SpinAndPulse<Derived>::Start() {
  engine::TweenManager& tweens = this->engine().tweens();
  engine::GameObject& object = this->gameObject();
  // Speed-based: 50 degrees and 1 scale unit a second, whatever the distance.
  tweens.LocalRotate(object, {0, 0, 350}, 50, engine::RotateMode::kShortest)
      .SetSpeedBased()
      .SetEase(engine::Ease::kLinear)
      .SetLoops(-1, engine::LoopType::kIncremental);
  // At 1 unit a second, growing from 1 to 1.2 takes 0.2 s, and so does the way back.
  tweens.Scale(object, engine::Vec3{1.2f, 1.2f, 1}, 1)
      .SetSpeedBased()
      .SetEase(engine::Ease::kLinear)
      .SetLoops(-1, engine::LoopType::kYoyo);
}

template class SpinAndPulse<DoTweenRotation>;
template class SpinAndPulse<unicorn::DoTweenRotationUnicorn>;

}  // namespace idle

void Rotate::Start() {
  angle = gameObject().localEulerAngles;
}

void Rotate::Update() {
  // Scaled by the frame time: a frame of 0.02 s adds 2 degrees.
  angle.y += 100 * engine().time().deltaTime;
  gameObject().localEulerAngles = angle;
}
