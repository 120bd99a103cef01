#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"

// Cake mode: tweens the bar full over 3 s, then loads "MainMenuUnicorn".
class SplashUnicorn : public engine::Behaviour<SplashUnicorn> {
 public:
  engine::Ref<engine::Image> fillbar;
  void Start() override;
};
