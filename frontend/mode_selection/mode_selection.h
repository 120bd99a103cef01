#pragma once

#include "platform/objects/component.h"

// The choice between pizza mode and cake mode, and the way home.
class ModeSelection : public engine::Behaviour<ModeSelection> {
 public:
  void Start() override;
  void Pizza();
  void Cake();
  // Goes home half a second later, unless the scene has been left by then.
  void Home();
  engine::Routine WaitHome();
};
