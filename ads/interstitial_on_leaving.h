#pragma once

#include "platform/objects/component.h"

// On a scene's way out (its loading screen): when the screen shows, the sibling showAD asks for a
// callback interstitial. The child has finished what they were doing, the scene loads beneath the
// ad, and nothing waits for the ad, so a missing or failed ad holds nothing up. Without a
// network the reminder to connect shows in its place, and the next scene waits beneath it.
class InterstitialOnLeaving : public engine::Behaviour<InterstitialOnLeaving> {
 public:
  void OnEnable() override;
};
