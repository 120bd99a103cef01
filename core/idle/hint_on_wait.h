#pragma once

#include <functional>
#include <optional>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace idle {

// Brings a scene's hint back when a child waits. A step's first hint shows once, at the scene's
// own moment; a child who then stops half-way, or taps beside the step for a while, is shown
// the hint again after `afterSeconds` without progress, and again after each such wait, for as
// long as the step waits. A hint it brought back goes at the child's next progress.
//
// `progress` tells how far the step has come (any number that changes when the child gets on
// with it: a rolled amount, a count of bites), or nothing while no step waits for this hint (not
// yet offered, or done).
class HintOnWait : public engine::Behaviour<HintOnWait> {
 public:
  static constexpr float kDefaultAfterSeconds = 6;

  engine::Ref<engine::GameObject> hint;
  float afterSeconds = kDefaultAfterSeconds;
  // The wait before the first showing, once the step starts waiting; a step told in words shows
  // its hint at once (0), for a child who cannot read them.
  float firstAfterSeconds = kDefaultAfterSeconds;
  std::function<std::optional<double>()> progress;
  // Called just before the hint is shown again, to point it at what is still to do.
  std::function<void(engine::GameObject& hint)> aim;

  void Update() override;

 private:
  std::optional<double> seen_;
  double quietSince_ = 0;
  bool broughtBack_ = false;
};

// The usual case: a hint that waits while `control` can be touched (its touch area on), the
// step being to take it. Added to the control's own object.
HintOnWait& HintWhileTouchable(engine::GameObject& control, engine::GameObject& hint);

}  // namespace idle
