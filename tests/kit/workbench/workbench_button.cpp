/*
 * Turns a finger release or the back key into one click, then carries out whichever actions have
 * been filled in. An unset target or an empty string skips its action.
 */
#include "tests/kit/workbench/workbench_button.h"

#include "platform/analytics/analytics.h"
#include "platform/engine.h"
#include "platform/log/log.h"
#include "platform/prefs/preferences.h"

namespace workbench {

void WorkbenchButton::Update() {
  if (answersBackKey && engine().input().backPressed()) Click();
}

void WorkbenchButton::OnPointerUp(const engine::PointerEvent& pointer) {
  // A finger that slid off before lifting cancels the click, as on a phone.
  if (pointer.releasedOver && pointer.releasedOver->IsChildOf(gameObject())) Click();
}

void WorkbenchButton::Click() {
  engine::Engine& e = engine();
  if (engine::GameObject* target = toggles.get()) {
    target->SetActive(!target->activeSelf());
    // The state is read after the switch, so the log line names the new state.
    e.log().Info(gameObject().name() + " switched " + target->name() +
                 (target->activeSelf() ? " on" : " off"));
  }
  if (!countPreference.empty()) {
    e.preferences().SetInt(countPreference, e.preferences().GetInt(countPreference) + 1);
  }
  if (!event.empty()) e.analytics().LogEvent(event);
  // Loading comes last, after the toggle, count and event are done.
  if (!loadsScene.empty()) e.LoadScene(loadsScene);
}

}  // namespace workbench
