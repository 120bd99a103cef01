/*
 * Restarts its bar whenever it is enabled, grows it by frame time, and moves on when Grow returns
 * true.
 */
#include "frontend/splash/bar_splash_to_next.h"

#include "core/flow/filling_bar.h"
#include "frontend/splash/splash_endings.h"
#include "platform/engine.h"

void SplashScript::OnEnable() {
  flow::FillingBar{fillBar, &single}.Restart(*this);
}
void SplashScript::Update() {
  if (flow::FillingBar{fillBar, &single}.Grow(0.15f, engine().time().deltaTime)) {
    splash::LoadNextBuildPosition(engine());
  }
}
