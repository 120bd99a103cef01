#pragma once

#include "platform/objects/component.h"
#include "platform/routine/routine.h"

// Hides its object 2 s of real time after every showing (a message that goes by itself). Hidden
// sooner, the wait is dropped; shown again, it waits the full 2 s again.
class autoOff : public engine::Behaviour<autoOff> {
 public:
  void OnEnable() override;

 private:
  engine::Routine HideLater();
};
