/*
 * Grows a bar by frame time and loads the main menu when Grow returns true. The FillingBar is
 * rebuilt for each call, so what must last between frames is kept in the component's fields.
 */
#include "frontend/splash/bar_splash_to_menu.h"

#include "core/flow/filling_bar.h"
#include "platform/engine.h"

namespace {
constexpr int kMainMenuBuildPosition = 2;
}  // namespace

void splashScene::Start() {
  flow::FillingBar{fillBar, &single}.Restart(*this);
}
void splashScene::Update() {
  if (flow::FillingBar{fillBar, &single}.Grow(0.2f, engine().time().deltaTime)) {
    engine().LoadScene(kMainMenuBuildPosition);
  }
}
