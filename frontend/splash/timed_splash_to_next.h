#pragma once

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/image.h"

// Tweens the bar full over 2 s and loads the next build position 2.2 s after starting.
class Splash : public engine::Behaviour<Splash> {
 public:
  engine::Ref<engine::Image> fillBar;
  void Start() override;

 private:
  engine::Routine LoadNextLater();
};
