#pragma once

#include "platform/objects/component.h"
#include "platform/objects/math.h"
#include "platform/tween/tween_handle.h"

namespace mixing {

// A tween laid down on the scene and played by the scene's code: the beater coming down to the
// bowl, the whisk lowering into it, the baking-powder tin shaking as it pours.
class TweenAnimation : public engine::Behaviour<TweenAnimation> {
 public:
  enum class Kind {
    kLocalMove,   // to `to`, a local position, over `seconds`
    kShakeAngle,  // wobbles about z by `strength` degrees, `seconds` a wobble, until killed
  };
  Kind kind = Kind::kLocalMove;
  engine::Vec3 to;
  float seconds = 1;
  float strength = 10;

  void Play();
  // Stops it where it is; its completion (if any) does not run.
  void Kill();
  bool isPlaying() const { return playing_.active(); }

 private:
  engine::TweenHandle playing_;
};

}  // namespace mixing
