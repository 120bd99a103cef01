#pragma once

#include <string>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/image.h"

// A loading screen that fills its bar in about 6.7 s of game time and then loads its scene, once.
class BigBannerinLoading : public engine::Behaviour<BigBannerinLoading> {
 public:
  engine::Ref<engine::GameObject> LoadingObject;
  std::string SceneName;
  engine::Ref<engine::Image> FillBar;
  bool oneTime = false;
  bool single = false;

  void OnEnable() override;
  void Update() override;

 private:
  float fill_ = 0;  // the bar's fill amount, kept here too so that a missing bar loses no time
};
