/*
 * Empties a panel's bar when it is enabled and grows it on each update, acting once when it is
 * full.
 */
#include "core/flow/loading_screen.h"

#include "core/flow/filling_bar.h"
#include "platform/engine.h"

void LoadingScreen::OnEnable() {
  flow::FillingBar{FillBar, &single}.Restart(*this);
}

void LoadingScreen::Update() {
  // Progress lives in the image's fill amount and in single, so a FillingBar built afresh each
  // time loses nothing.
  if (flow::FillingBar{FillBar, &single}.Grow(kFillPerSecond, engine().time().deltaTime)) {
    engine().LoadScene(SceneName);
  }
}

void LoadingNew::OnEnable() {
  flow::FillingBar{FillBar, &single}.Restart(*this);
}

void LoadingNew::Update() {
  if (flow::FillingBar{FillBar, &single}.Grow(LoadingScreen::kFillPerSecond,
                                              engine().time().deltaTime)) {
    if (LoadingObject) LoadingObject->SetActive(false);
  }
}
