/*
 * Each enable starts a coroutine that sleeps, then deactivates its own object.
 */
#include "core/idle/auto_off.h"

#include "platform/objects/game_object.h"

void autoOff::OnEnable() {
  StartRoutine(HideLater());
}

engine::Routine autoOff::HideLater() {
  co_await engine::WaitRealtime(2);
  gameObject().SetActive(false);
}
