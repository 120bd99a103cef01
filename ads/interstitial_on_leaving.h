#pragma once

#include "platform/core/component.h"

// On a scene's way out (its loading screen): when the screen shows, the sibling showAD asks for a
// callback interstitial. The child has finished what they were doing, the scene loads beneath the
// ad, and nothing waits for the ad, so a missing or failed ad holds nothing up.
class InterstitialOnLeaving : public engine::Behaviour<InterstitialOnLeaving> {
 public:
  void OnEnable() override;
};
