#pragma once

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

class DoughRolling;

// On the dough: the event at the last frame of its flattening clip calls RollingCompleted, which
// leaves the dough flat and tells the scene.
class DoughCheck : public engine::Behaviour<DoughCheck> {
 public:
  engine::Ref<DoughRolling> _script;

  DoughCheck() { Expose<&DoughCheck::RollingCompleted>("RollingCompleted"); }

  void RollingCompleted();
};
