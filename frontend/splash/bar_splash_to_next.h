#pragma once

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/image.h"

// Fills at 0.15 per second from each showing, then loads the next build position.
class SplashScript : public engine::Behaviour<SplashScript> {
 public:
  engine::Ref<engine::Image> fillBar;
  bool single = false;
  void OnEnable() override;
  void Update() override;
};
