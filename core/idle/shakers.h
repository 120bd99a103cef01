#pragma once

#include "platform/objects/component.h"

// A jelly wobble of the scale that dies down over 5 s and starts again, for ever.
class My_Shaker : public engine::Behaviour<My_Shaker> {
 public:
  void Start() override { Jelly_shake(); }
  void Jelly_shake();
};

// A wiggle about the z axis (10 degrees either way), looping for ever.
class My_RotationShaker : public engine::Behaviour<My_RotationShaker> {
 public:
  void Start() override { Jelly_shake(); }
  void Jelly_shake();
};
