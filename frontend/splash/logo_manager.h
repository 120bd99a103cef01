#pragma once

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/image.h"

// A decorative bar that fills at 0.15 per second and does nothing more.
class logoManager : public engine::Behaviour<logoManager> {
 public:
  engine::Ref<engine::Image> fillBar;
  void Start() override;
  void Update() override;

 private:
  bool full_ = false;
};
