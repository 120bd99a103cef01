#pragma once

#include <cstdint>
#include <functional>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

class LoadingAds;

enum class LoadingStatus { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };

// What game scripts ask for ads through: the live AdCall (found by type) is the only door to the
// ad services. Rewarded requests alternate between a rewarded video and a rewarded interstitial;
// an interstitial is only ever shown with a completion callback; no banner is ever shown.
class AdCall : public engine::Component {
 public:
  // Both are handed in bound weakly (engine::WeakCall), so that a reward or completion kept
  // here never calls into a component that has gone.
  using RewardUserDelegate = std::function<void()>;
  using AfterLoading = std::function<void()>;

  int32_t a = 0;            // the rewarded kind the next showRWRI asks for: 0 video, 1 interstitial
  AfterLoading NotifyNoAd;  // the latest rewarded request's noAdReady, until it is told
  engine::Ref<LoadingAds> Loading;
  engine::Ref<engine::GameObject> Reward_NoInternet;
  engine::Ref<engine::GameObject> Reminder_NoInternet;

  static bool adsInitialized;
  static LoadingStatus smallBannerleftStatus;
  static LoadingStatus smallBanneRightstatus;
  static LoadingStatus Mediumstatus;

  virtual bool checkBanner1() = 0;
  virtual void req_Banner1() = 0;
  virtual void show_Banner1() = 0;
  virtual void hide_Banner1() = 0;
  virtual bool checkBanner2() = 0;
  virtual void req_banner2() = 0;
  virtual void show_Banner2() = 0;
  virtual void hide_Banner2() = 0;
  virtual bool checkRecBanner() = 0;
  virtual void req_RecBanner() = 0;
  virtual void show_recBanner(int pos) = 0;
  virtual void hide_recBanner() = 0;
  virtual void showInterst() = 0;
  virtual void showRI(RewardUserDelegate _rewardAfterAd) = 0;
  virtual void showRW(RewardUserDelegate rewardAfterAd) = 0;
  virtual void intilization2() = 0;

  // noAdReady is told, once, when the request ends with no ad shown although the network is
  // there (no inventory, nothing loaded, an ad that would not open); offline the no-internet
  // dialog says so instead. Bound weakly, as the reward is; replaced by the next request.
  void showRWRI(RewardUserDelegate rewardAfterAd, AfterLoading noAdReady = nullptr);
  void showInterstitialAD(AfterLoading afterLoading);
  void showRIWait(AfterLoading afterLoading);
  void showInternetReminder();
  void RetryInternetCheck();

  // The statics live for the whole process; each test starts from the values a run starts with.
  static void ResetStaticsForTests();

 protected:
  bool InternetReachable() const;
  // The rewarded request has nothing to show: its caller is told, once.
  void NoRewardedAdReady();
};
