#pragma once

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/image.h"

// Fills at 0.2 per second (full after 5 s), then loads build position 2.
class splashScene : public engine::Behaviour<splashScene> {
 public:
  engine::Ref<engine::Image> fillBar;
  bool single = false;
  void Start() override;
  void Update() override;
};
