/*
 * Two tweens hand over to each other without end: Start_Animation grows the object and Settle
 * brings it back.
 */
#include "core/idle/popup.h"

#include "platform/engine.h"
#include "platform/objects/weak_call.h"

namespace {
constexpr float kGrowth = 1.1f;
}

void My_Popup::Start() {
  // Read before the first growth, because Settle returns to this value. An own scale of 0.5 pulses
  // between 0.55 and 0.5.
  org_scale_value = gameObject().localScale.x;
  Start_Animation();
}

void My_Popup::Start_Animation() {
  const float base = consider_own_scale ? gameObject().localScale.x : 1.0f;
  engine()
      .tweens()
      .Scale(gameObject(), engine::Vec3{kGrowth * base, kGrowth * base, 1}, time)
      .OnComplete(engine::WeakCall(*this, &My_Popup::Settle));
}

void My_Popup::Settle() {
  const float rest = consider_own_scale ? org_scale_value : 1.0f;
  engine()
      .tweens()
      .Scale(gameObject(), engine::Vec3{rest, rest, 1}, time)
      .OnComplete(engine::WeakCall(*this, &My_Popup::Start_Animation));
}
