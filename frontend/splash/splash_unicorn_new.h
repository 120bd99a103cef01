#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"

// The newer cake-mode splash: the same steps as SplashUnicorn, under its own name.
class SplashUnicornNew : public engine::Behaviour<SplashUnicornNew> {
 public:
  engine::Ref<engine::Image> fillbar;
  void Start() override;
};
