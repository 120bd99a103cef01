#pragma once

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

// A hint hand: while shown it slides from one object to another, over and over, reading both
// places afresh on every pass so that it follows things that move (the shelf under the cheese).
class HintHand : public engine::Behaviour<HintHand> {
 public:
  engine::Ref<engine::GameObject> from;
  engine::Ref<engine::GameObject> to;
  float slideSeconds = 1;
  float restSeconds = 0.4f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Slide();
};
