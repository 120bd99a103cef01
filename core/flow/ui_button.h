#pragma once

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

// A button that leaves the scene through a loading screen: it shows Loading (which then loads
// its own scene), plays the click, and covers the screen if the scene has a fade screen.
class UiButton : public engine::Behaviour<UiButton> {
 public:
  engine::Ref<engine::GameObject> Loading;

  void Start() override;
  void LoadTargetedScene();

 private:
  engine::Routine Leave();
};
