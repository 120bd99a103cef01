#pragma once

#include "ads/ad_call.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/routine/routine.h"

// The short overlay before an interstitial: it shows for a second of real time (at once without
// a network) and, whenever it is hidden, asks its handler for the interstitial.
class LoadingAds : public engine::Behaviour<LoadingAds> {
 public:
  engine::Ref<AdCall> handler;
  AdCall::AfterLoading Notify;
  bool interstitial = false;
  bool rewardBaseInterstitial = false;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine HideAfterASecond();
};
