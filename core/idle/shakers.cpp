#include "core/idle/shakers.h"

#include "platform/engine.h"
#include "platform/objects/weak_call.h"

namespace {
// One wiggle of the rotation shake: a second, six turns of direction, dying down, so that the
// object wiggles, nearly rests, and wiggles again: a phone ringing, a bell.
constexpr float kWiggleSeconds = 1.0f;
constexpr int kWiggleVibrato = 6;
}  // namespace

void My_Shaker::Jelly_shake() {
  engine()
      .tweens()
      .ShakeScale(gameObject(), 5, 0.075f, 1, 90, true)
      .OnComplete(engine::WeakCall(*this, &My_Shaker::Jelly_shake));
}

void My_RotationShaker::Jelly_shake() {
  engine()
      .tweens()
      .ShakeRotation(gameObject(), kWiggleSeconds, 10, kWiggleVibrato, 90, true)
      .SetLoops(-1, engine::LoopType::kRestart);
}
