#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

// A button that leaves the scene through a loading screen: it shows Loading (which then loads
// its own scene), plays the click, and covers the screen if the scene has a fade screen.
class UiButton : public engine::Behaviour<UiButton> {
 public:
  engine::Ref<engine::GameObject> Loading;

  UiButton() { Expose<&UiButton::LoadTargetedScene>("LoadTargetedScene"); }
  void Start() override;
  void LoadTargetedScene();

 private:
  engine::Routine Leave();
};

// A panel that waits for a tap, then shows AdLoadingObject and hides itself half a second later.
class TapToContinue : public engine::Behaviour<TapToContinue> {
 public:
  engine::Ref<engine::GameObject> AdLoadingObject;

  TapToContinue() {
    Expose<&TapToContinue::OnClickContinue>("OnClickContinue");
    Expose<&TapToContinue::WaitforAd>("WaitforAd");
  }
  void OnClickContinue();
  void WaitforAd();

 private:
  engine::Routine Continue();
};
