/*
 * A tap starts a routine on this component that pauses, then swaps this panel for the other
 * object.
 */
#include "core/flow/tap_to_continue.h"

#include "platform/engine.h"

void TapToContinue::OnClickContinue() {
  StartRoutine(Continue());
}

engine::Routine TapToContinue::Continue() {
  co_await engine::Wait(0.5);
  WaitforAd();
}

void TapToContinue::WaitforAd() {
  if (AdLoadingObject) AdLoadingObject->SetActive(true);
  gameObject().SetActive(false);
}
