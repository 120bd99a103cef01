#pragma once

#include "platform/objects/component.h"
#include "platform/objects/math.h"

namespace idle {

// Turns about z at 50 degrees a second while growing to 1.2 and back, for ever. One body for
// both modes' copies.
template <class Derived>
class SpinAndPulse : public engine::Behaviour<Derived> {
 public:
  void Start() override;
};

}  // namespace idle

class DoTweenRotation : public idle::SpinAndPulse<DoTweenRotation> {};

namespace unicorn {
class DoTweenRotationUnicorn : public idle::SpinAndPulse<DoTweenRotationUnicorn> {};
}  // namespace unicorn

// A turntable: 100 degrees a second about the y axis, from the object's own rotation. A flat
// picture turned about y narrows and widens, as a spinning coin does.
class Rotate : public engine::Behaviour<Rotate> {
 public:
  engine::Vec3 angle;  // degrees; the object's rotation at start

  void Start() override;
  void Update() override;
};
