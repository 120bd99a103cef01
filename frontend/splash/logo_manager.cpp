/*
 * Restarts a bar, then grows it every frame and ignores Grow's result, so nothing follows.
 */
#include "frontend/splash/logo_manager.h"

#include "core/flow/filling_bar.h"
#include "platform/engine.h"

void logoManager::Start() {
  flow::FillingBar{fillBar, &full_}.Restart(*this);
}
void logoManager::Update() {
  flow::FillingBar{fillBar, &full_}.Grow(0.15f, engine().time().deltaTime);
}
