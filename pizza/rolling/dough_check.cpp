#include "pizza/rolling/dough_check.h"

#include "pizza/rolling/dough_rolling.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"

void DoughCheck::RollingCompleted() {
  // Switched off rather than stopped, so the dough keeps the clip's last, flat pose.
  if (auto* flattening = gameObject().GetComponent<engine::Animator>()) {
    flattening->SetEnabled(false);
  }
  if (_script) {
    _script->RollingDone();
  } else {
    engine().log().Error("dough check: no rolling scene to tell that the dough is flat");
  }
}
