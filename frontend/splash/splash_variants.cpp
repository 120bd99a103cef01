/*
 * Drives the splash screens in three ways. Some grow a bar each frame and may act when Grow
 * returns true, the cake ones load from a tween's completion, and Splash and splashUnicorn load
 * after a timed wait, whatever a bar shows. logoManager grows its bar too but opens nothing.
 */
#include "frontend/splash/splash_variants.h"

#include "core/flow/filling_bar.h"
#include "platform/engine.h"

namespace {
constexpr int kMainMenuBuildPosition = 2;

void LoadNextBuildPosition(engine::Engine& engine) {
  engine.LoadScene(engine.sceneBuildIndex() + 1);
}

// Both cake-mode splashes: the bar tweens full over 3 s and the cake menu loads when it is.
void FillThenOpenCakeMenu(engine::Component& self, const engine::Ref<engine::Image>& bar) {
  engine::Engine& engine = self.engine();
  if (!bar) {
    engine.log().Error("splash '" + self.gameObject().name + "' has no bar");
    return;
  }
  // The callback holds a plain engine pointer and not self, so it touches nothing of the component
  // when the tween ends.
  engine::Engine* e = &engine;
  engine.tweens().Fill(*bar, 1, 3).OnComplete([e] { e->LoadScene("MainMenuUnicorn"); });
}
}  // namespace

void splashScene::Start() {
  flow::FillingBar{fillBar, &single}.Restart(*this);
}
void splashScene::Update() {
  if (flow::FillingBar{fillBar, &single}.Grow(0.2f, engine().time().deltaTime)) {
    engine().LoadScene(kMainMenuBuildPosition);
  }
}

void SplashScript::OnEnable() {
  flow::FillingBar{fillBar, &single}.Restart(*this);
}
void SplashScript::Update() {
  if (flow::FillingBar{fillBar, &single}.Grow(0.15f, engine().time().deltaTime)) {
    LoadNextBuildPosition(engine());
  }
}

void Splash::Start() {
  // The bar is only for show: its tween ends 0.2 s before the routine loads the next scene.
  if (fillBar) engine().tweens().Fill(*fillBar, 1, 2);
  StartRoutine(LoadNextLater());
}
engine::Routine Splash::LoadNextLater() {
  co_await engine::Wait(2.2);
  LoadNextBuildPosition(engine());
}

void logoManager::Start() {
  flow::FillingBar{fillBar, &full_}.Restart(*this);
}
void logoManager::Update() {
  flow::FillingBar{fillBar, &full_}.Grow(0.15f, engine().time().deltaTime);
}

void SplashUnicorn::Start() {
  FillThenOpenCakeMenu(*this, fillbar);
}
void SplashUnicornNew::Start() {
  FillThenOpenCakeMenu(*this, fillbar);
}

namespace unicorn {
void splashUnicorn::Start() {
  StartRoutine(LoadLater());
}
engine::Routine splashUnicorn::LoadLater() {
  co_await engine::Wait(4);
  engine().LoadScene(main_scene);
}
}  // namespace unicorn
