#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ads/ad_call.h"
#include "ads/admob_id.h"
#include "platform/ad_services/ad_services.h"

// The one component that talks to the ad services: it starts the mobile-ads service and the
// second ad network, keeps an interstitial, a rewarded video and a rewarded interstitial loaded,
// shows them, reloads each after use and hands rewards to the caller's callback. It is also the
// second network's listener. Its object survives scene loads, so there is one for the run.
class admobAds : public engine::Behaviour<admobAds, AdCall> {
 public:
  enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
  // Stays an incomplete type here, which std::shared_ptr members allow as long as no object is
  // created through them.
  struct BannerView;  // no banner is ever made

  // Filled in by the scene builder after AddComponent, like the test set below. Awake copies one
  // of the two into ADMOB_ID, which the load and show calls read.
  ADMobID AndroidAdmob_ID;
  ADMobID TestAdmob_ID;
  ADMobID ADMOB_ID;
  static bool isSmallBannerLoadedFirst;
  static bool isSmallBannerLoadedSecond;
  static bool isMediumBannerLoaded;
  bool isAdmobInitialized = false;
  // Picks the id set in Awake and is also passed to the second network's Initialize, so both
  // sources switch to test mode together.
  bool EnableTestModeAds = false;
  AdPosition banner1 = AdPosition::TopLeft;
  AdPosition banner2 = AdPosition::TopRight;
  // Empty until a load succeeds, and emptied again when the next load begins. The two rewarded
  // slots follow the same rule.
  std::shared_ptr<engine::FullScreenAd> InterstitialAD;
  std::shared_ptr<BannerView> SmallBanner_L1;
  int32_t SmallBanner_L1_Index = 0;
  std::shared_ptr<BannerView> SmallBanner_R2;
  int32_t SmallBanner_R2_Index = 0;
  std::shared_ptr<BannerView> MediumBannerView;
  int32_t MedianBannerIndex = 0;
  std::shared_ptr<engine::FullScreenAd> rewardBasedVideo;
  // The single place a pending reward callback is kept, whichever source ends up paying it. It is
  // static, so it outlives the component, and the weak binding keeps a late call from reaching a
  // component that has gone.
  static RewardUserDelegate NotifyReward;
  std::shared_ptr<engine::FullScreenAd> rewardedInterstitialAd;
  // Works as a yes or no: 1 lets showRW and showRI use the second network's rewarded placement, 0
  // sends them on to the overlay.
  static int32_t KorvoRewardID;

  void Awake() override;
  void Start() override;

  // The facade declares the banner methods pure virtual, so each needs a body before this class
  // can be created. The checks answer false and the others do nothing.
  bool checkBanner1() override { return false; }
  void req_Banner1() override {}
  void show_Banner1() override {}
  void hide_Banner1() override {}
  bool checkBanner2() override { return false; }
  void req_banner2() override {}
  void show_Banner2() override {}
  void hide_Banner2() override {}
  bool checkRecBanner() override { return false; }
  void req_RecBanner() override {}
  void show_recBanner(int /*pos*/) override {}
  void hide_recBanner() override {}
  void showInterst() override;
  void showRI(RewardUserDelegate _delegate) override;
  void showRW(RewardUserDelegate _delegate) override;
  void intilization2() override;

  void InitializeAds();
  void LoadInterstitialAd();
  void DestoryInterstitialAd();
  void LoadRewardedVideo();
  // The Re_ forms leave a showable ad alone, while the plain loads replace whatever is held
  // whenever there is a connection.
  void Re_LoadRewardedVideo();
  void DestroyRewardedVideo();
  void LoadRewardedInterstitial();
  void Re_LoadRewardedInterstitial();
  void DestroyRewardedInterstitial();

  // The second network's listener.
  void OnInitializationComplete();
  void OnInitializationFailed(const std::string& error, const std::string& message);
  void OnAdLoaded(const std::string& placementId);
  void OnFailedToLoad(const std::string& placementId, const std::string& error,
                      const std::string& message);
  void OnShowFailure(const std::string& placementId, const std::string& error,
                     const std::string& message);
  void OnShowStart(const std::string& placementId);
  void OnShowClick(const std::string& placementId);
  void OnShowComplete(const std::string& placementId, engine::ShowCompletionState state);

  // Also clears the facade's statics.
  static void ResetStaticsForTests();

 protected:
  void RegisterEventHandlers(engine::FullScreenAd& ad);

 private:
  void BindIntersititialEvents(engine::FullScreenAd& ad);
  void BindRewardedEvents(engine::FullScreenAd& ad);
  void StartServices();
  void OnMobileAdsInitialized();
  void Load(engine::AdKind kind);
  void OnLoaded(engine::AdKind kind, engine::AdLoadResult result);
  void OnInterstitialLoaded(engine::AdLoadResult result);
  void OnRewardedVideoLoaded(engine::AdLoadResult result);
  void OnRewardedInterstitialLoaded(engine::AdLoadResult result);
  void Destroy(engine::AdKind kind);
  void ReLoad(engine::AdKind kind);
  std::shared_ptr<engine::FullScreenAd>& Held(engine::AdKind kind);
  bool Showable(engine::AdKind kind);
  // The overlay was last opened as a rewarded request's fallback, and no interstitial has closed
  // on it since.
  bool RewardedFallbackPending() const;

  void OnAdImpression(engine::AdKind kind);
  void OnAdClicked(engine::AdKind kind);
  void OnAdOpened(engine::AdKind kind);
  void OnInterstitialPaid(const engine::AdValue& value);
  void OnRewardedVideoPaid(const engine::AdValue& value);
  void OnRewardedInterstitialPaid(const engine::AdValue& value);
  void OnInterstitialFailedToOpen(const engine::AdError& error);
  void OnRewardedVideoFailedToOpen(const engine::AdError& error);
  void OnRewardedInterstitialFailedToOpen(const engine::AdError& error);
  void OnInterstitialClosed();
  void OnRewardedVideoClosed();
  void OnRewardedInterstitialClosed();
  void OnRewardedVideoEarned(const engine::AdReward& reward);
  void OnRewardedInterstitialEarned(const engine::AdReward& reward);

  // Both accessors look the service up on each call and keep no pointer to it.
  engine::MobileAds* mobileAds() const;
  engine::SecondAdNetwork* network() const;
};
