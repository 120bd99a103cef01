/*
 * Decides how each ad request from the game is answered, leaving the showing itself to the derived
 * class. A rewarded request goes straight to showRW or showRI, and showRIWait is the fallback that
 * opens the loading overlay. An interstitial request only arms and opens that overlay. A rewarded
 * request that ends with nothing shown comes back through NoRewardedAdReady.
 */
#include "ads/ad_call.h"

#include "ads/loading_ads.h"
#include "platform/engine.h"

namespace {
// The Wi-Fi settings screen, opened on the current activity's UI thread.
constexpr const char* kActivity = "android.app.Activity";
constexpr const char* kRunOnUiThread = "runOnUiThread";
constexpr const char* kIntent = "android.content.Intent";
constexpr const char* kWifiSettings = "android.settings.WIFI_SETTINGS";
constexpr const char* kStartActivity = "startActivity";
}  // namespace

bool AdCall::adsInitialized = false;
LoadingStatus AdCall::smallBannerleftStatus = LoadingStatus::NotLoaded;
LoadingStatus AdCall::smallBanneRightstatus = LoadingStatus::NotLoaded;
LoadingStatus AdCall::Mediumstatus = LoadingStatus::NotLoaded;

void AdCall::ResetStaticsForTests() {
  adsInitialized = false;
  smallBannerleftStatus = smallBanneRightstatus = Mediumstatus = LoadingStatus::NotLoaded;
}

bool AdCall::InternetReachable() const {
  return engine().application().InternetReachable();
}

void AdCall::showRWRI(RewardUserDelegate rewardAfterAd, AfterLoading noAdReady) {
  // Before the request: a provider may answer within it.
  NotifyNoAd = std::move(noAdReady);
  // Starting from 0, the first request goes to showRW and leaves 1, the second goes to showRI and
  // leaves 0 again.
  if (a == 0) {
    showRW(std::move(rewardAfterAd));
    a = 1;
  } else if (a == 1) {
    showRI(std::move(rewardAfterAd));
    a = 0;
  }
  intilization2();
}

void AdCall::NoRewardedAdReady() {
  engine().log().Info("AdCall: no ad could be shown for the rewarded request");
  // Taken out first: the caller may ask again at once, which stores its own.
  auto notify = std::move(NotifyNoAd);
  // A moved-from std::function has an unspecified value, so it is cleared by hand; a second report
  // for the same request then finds nothing to call.
  NotifyNoAd = nullptr;
  if (notify) notify();
}

void AdCall::showInterstitialAD(AfterLoading afterLoading) {
  if (!afterLoading) return;
  if (!Loading) {
    engine().log().Error("AdCall: no loading overlay is set; the interstitial is not shown");
    return;
  }
  // The callback and both flags are in place before SetActive, so whatever runs on activation sees
  // the right request. Only one flag may be true: admobAds::OnInterstitialClosed uses them to
  // choose between the completion and the reward.
  Loading->Notify = std::move(afterLoading);
  Loading->interstitial = true;
  Loading->rewardBaseInterstitial = false;
  Loading->gameObject().SetActive(true);
  intilization2();
}

// The argument is not used: the reward waits in admobAds::NotifyReward.
void AdCall::showRIWait(AfterLoading /*afterLoading*/) {
  if (!InternetReachable()) {
    if (Reward_NoInternet) Reward_NoInternet->SetActive(true);
    return;
  }
  if (!Loading) {
    engine().log().Error("AdCall: no loading overlay is set; the rewarded fallback is not shown");
    return;
  }
  Loading->interstitial = false;
  Loading->rewardBaseInterstitial = true;
  Loading->gameObject().SetActive(true);
}

void AdCall::showInternetReminder() {
  if (!InternetReachable() && Reminder_NoInternet) Reminder_NoInternet->SetActive(true);
}

void AdCall::RetryInternetCheck() {
  if (!InternetReachable())
    engine().application().CallAndroid(kActivity, kRunOnUiThread,
                                       {kIntent, kWifiSettings, kStartActivity});
  // The dialog goes in both cases, already online or sent to the settings.
  if (Reward_NoInternet) Reward_NoInternet->SetActive(false);
}
