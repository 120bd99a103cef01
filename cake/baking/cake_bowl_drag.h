#pragma once

#include "core/drag/drag.h"
#include "platform/objects/ref.h"

class CakeBaking;

// The bowl of batter. Carried onto the oven it is taken from the finger, shrinks and hops into
// the oven and tells the scene to bake; let go anywhere else it hops back.
class CakeBowlDrag : public engine::Behaviour<CakeBowlDrag, unicorn::DragUnicorn> {
 public:
  static constexpr float kIntoOvenSeconds = 0.5f;
  static constexpr float kIntoOvenJumpHeight = 1;  // world units

  engine::Ref<CakeBaking> _script;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnTriggerEnter(engine::GameObject& other) override;

 private:
  void Landed();
};
