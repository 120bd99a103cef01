#pragma once

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

class DoughMaking;

// Sits on the mixing picture; the event at the mixing animation's last frame calls it.
class MixingAnimCheck : public engine::Behaviour<MixingAnimCheck> {
 public:
  engine::Ref<DoughMaking> _doughScript;

  MixingAnimCheck() { Expose<&MixingAnimCheck::ON_ANIMATION_COMPLETE>("ON_ANIMATION_COMPLETE"); }

  // Stops the animation on its last frame and tells the scene the dough is mixed.
  void ON_ANIMATION_COMPLETE();
};
