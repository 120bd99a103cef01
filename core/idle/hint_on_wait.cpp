#include "core/idle/hint_on_wait.h"

#include "platform/engine.h"
#include "platform/input/touch_area.h"

namespace idle {

void HintOnWait::Update() {
  engine::GameObject* shown = hint.get();
  const double now = engine().time().time;
  const std::optional<double> at = progress ? progress() : std::nullopt;
  if (!shown || !at) {
    // The step no longer waits (done, or covered for a while): a hint brought back for it goes.
    if (shown && broughtBack_) shown->SetActive(false);
    seen_.reset();
    quietSince_ = now;
    broughtBack_ = false;
    return;
  }
  if (!seen_) {
    seen_ = at;
    quietSince_ = now - (afterSeconds - firstAfterSeconds);
  } else if (*at != *seen_) {
    if (broughtBack_) shown->SetActive(false);
    broughtBack_ = false;
    seen_ = at;
    quietSince_ = now;
    return;
  }
  // While the hint shows, the child has it; the wait counts from when it is gone again.
  if (shown->activeInHierarchy()) {
    quietSince_ = now;
    return;
  }
  if (!engine::Time::Reached(now, quietSince_ + afterSeconds)) return;
  if (aim) aim(*shown);
  shown->SetActive(true);
  broughtBack_ = true;
  quietSince_ = now;
}

HintOnWait& HintWhileTouchable(engine::GameObject& control, engine::GameObject& hint) {
  auto& again = control.AddComponent<HintOnWait>();
  again.hint = hint;
  auto* touch = control.GetComponent<engine::TouchArea>();
  if (!touch) {
    // Nothing to take, so no step waits for it: the hint shows only when its scene shows it.
    control.engine().log().Error("hint: '" + control.name() + "' has no touch area to wait on");
    return again;
  }
  again.progress = [area = engine::Ref<engine::TouchArea>(*touch)]() -> std::optional<double> {
    if (!area || !area->enabled() || !area->gameObject().activeInHierarchy()) return std::nullopt;
    return 0.0;
  };
  return again;
}

}  // namespace idle
