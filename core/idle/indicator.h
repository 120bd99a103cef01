#pragma once

#include "platform/objects/component.h"

namespace idle {

// A hint that hides itself: the last event of its own animation clip calls ON_END. Shown again,
// it plays its animation from the start, so that it hides itself again. One body for both
// modes' copies.
template <class Derived>
class SelfHidingHint : public engine::Behaviour<Derived> {
 public:
  SelfHidingHint() { this->template Expose<&SelfHidingHint::ON_END>("ON_END"); }
  void OnEnable() override;
  void ON_END() { this->gameObject().SetActive(false); }
};

}  // namespace idle

class Indicator : public idle::SelfHidingHint<Indicator> {};

namespace unicorn {
class IndicatorUnicorn : public idle::SelfHidingHint<IndicatorUnicorn> {};
}  // namespace unicorn
