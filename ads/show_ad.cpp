/*
 * Passes each request to the AdCall found at that moment, keeping no reference between calls; its
 * own reward methods only log.
 */
#include "ads/show_ad.h"

#include "ads/ad_call.h"
#include "platform/engine.h"
#include "platform/objects/weak_call.h"

void showAD::showInterstitial() {
  if (auto* ads = engine().FindObjectOfType<AdCall>())
    ads->showInterstitialAD(engine::WeakCall(*this, &showAD::interstitialReward));
}

void showAD::showRewardVideo() {
  if (auto* ads = engine().FindObjectOfType<AdCall>())
    ads->showRWRI(engine::WeakCall(*this, &showAD::rewardInt));
}

void showAD::reminder() {
  if (auto* ads = engine().FindObjectOfType<AdCall>()) ads->showInternetReminder();
}

void showAD::interstitialReward() {
  engine().log().Error("Interstitial Reward Done");
}

// Adds no coins itself: RewardedCoins::Grant calls it for the log line and then pays.
void showAD::rewardInt() {
  engine().log().Error("Interstitial Reward Based Done");
}
