#pragma once

#include "platform/objects/component.h"

// What scene buttons reach the ads through: each operation finds the live AdCall and does
// nothing when there is none.
class showAD : public engine::Behaviour<showAD> {
 public:
  void showBanner1() {}
  void showBanner2() {}
  void hideBanner1() {}
  void hideBanner2() {}
  void showInterstitial();
  void showRewardVideo();
  void reminder();
  void interstitialReward();
  void rewardInt();
};
