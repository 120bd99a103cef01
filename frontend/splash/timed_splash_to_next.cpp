/*
 * Runs the bar and the scene change independently, so a missing bar skips only the tween; the
 * longer wait shows the full bar for 0.2 s.
 */
#include "frontend/splash/timed_splash_to_next.h"

#include "frontend/splash/splash_endings.h"
#include "platform/engine.h"

void Splash::Start() {
  if (fillBar) engine().tweens().Fill(*fillBar, 1, 2);
  StartRoutine(LoadNextLater());
}
engine::Routine Splash::LoadNextLater() {
  co_await engine::Wait(2.2);
  splash::LoadNextBuildPosition(engine());
}
