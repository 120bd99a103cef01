#pragma once

#include "platform/objects/component.h"

namespace decoration {

// The motion with which a tab or an item button answers a tap: a quick swell and back, on top of
// the click of its operation, so that the child sees at once which button took the finger.
class TapPop : public engine::Behaviour<TapPop> {
 public:
  static constexpr float kPeak = 1.15f;
  static constexpr float kUpSeconds = 0.1f;
  static constexpr float kDownSeconds = 0.15f;

  void Pop();
};

}  // namespace decoration
