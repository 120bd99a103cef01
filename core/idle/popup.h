#pragma once

#include "platform/objects/component.h"

// A pulse: grows by a tenth and back, `time` seconds each way, for as long as the object lives.
// With consider_own_scale it pulses around the object's own scale; without, around 1.
class My_Popup : public engine::Behaviour<My_Popup> {
 public:
  float time = 1;
  bool consider_own_scale = false;
  float org_scale_value = 1;  // the object's own x scale, read at start

  void Start() override;
  void Start_Animation();

 private:
  void Settle();
};
