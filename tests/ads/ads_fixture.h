#pragma once

#include <memory>

#include "ads/ad_settings.h"
#include "ads/admob_ads.h"
#include "ads/loading_ads.h"
#include "platform/ad_services/scripted_ads.h"
#include "platform/ad_services/simulated_ads.h"
#include "tests/kit/fixture.h"

namespace kit {

// The ads object as the first scene lays it out (the overlay and both dialogs under it, hidden),
// on the scripted fake; the process-wide statics start from a run's values and are cleared again
// after the test.
class AdsFixture {
 public:
  static constexpr const char* kInterstitialPlacement = "NetInterstitial";
  static constexpr const char* kRewardedPlacement = "NetRewarded";

  AdsFixture() : fixture_(Options(*this, true)) {}
  // The same ads object on the simulated provider, with these options, in place of the fake.
  explicit AdsFixture(const engine::SimulatedAds::Options& simulated)
      : fixture_(Options(*this, false)) {
    fixture_.simulatedAds().options() = simulated;
  }
  ~AdsFixture() { admobAds::ResetStaticsForTests(); }

  kit::Fixture& f() { return fixture_; }
  engine::ScriptedAds& fake() { return *fake_; }
  admobAds& ads() { return *fixture_.engine().FindObjectOfType<admobAds>(true); }
  engine::GameObject& overlay() { return *fixture_.engine().Find("Loading"); }
  engine::GameObject& rewardDialog() { return *fixture_.engine().Find("RewardNoInternet"); }
  engine::GameObject& reminderDialog() { return *fixture_.engine().Find("ReminderNoInternet"); }
  void SetOnline(bool online) { fixture_.application().SetInternetReachable(online); }

  // Initialisation completes and every load is answered with an ad.
  void LoadEverything() {
    fake_->CompleteInitialization();
    interstitial = fake_->AnswerWithAd(engine::AdKind::kInterstitial);
    video = fake_->AnswerWithAd(engine::AdKind::kRewarded);
    rewardedInterstitial = fake_->AnswerWithAd(engine::AdKind::kRewardedInterstitial);
  }
  int NetworkShowsOf(const std::string& placement) const {
    int count = 0;
    for (const auto& call : fake_->networkShows)
      count += call.placement == placement ? 1 : 0;
    return count;
  }

  std::shared_ptr<engine::ScriptedAd> interstitial, video, rewardedInterstitial;

 private:
  static kit::Fixture::Options Options(AdsFixture& self, bool scripted) {
    admobAds::ResetStaticsForTests();
    kit::Fixture::Options options;
    if (scripted) options.ads = self.fake_->services();
    options.build = [](engine::Engine& e) {
      auto& root = e.CreateObject("AdsManager");
      auto& ads = root.AddComponent<admobAds>();
      ADMobID ids;
      ids.KorvoId = "game";
      ids.Korvo_Interstitial_ID = kInterstitialPlacement;
      ids.Korvo_RewardedVideo = kRewardedPlacement;
      ids.Intersitial = "unit/interstitial";
      ids.RewardedVideo = "unit/video";
      ids.RewardedInt = "unit/rewarded-interstitial";
      ads.AndroidAdmob_ID = ids;
      ads.TestAdmob_ID = ids;
      auto& overlay = e.CreateObject("Loading", &root);
      auto& loading = overlay.AddComponent<LoadingAds>();
      loading.handler = ads;
      overlay.SetActive(false);
      ads.Loading = loading;
      ads.Reward_NoInternet = e.CreateObject("RewardNoInternet", &root);
      ads.Reward_NoInternet->SetActive(false);
      ads.Reminder_NoInternet = e.CreateObject("ReminderNoInternet", &root);
      ads.Reminder_NoInternet->SetActive(false);
    };
    return options;
  }

  std::unique_ptr<engine::ScriptedAds> fake_ = std::make_unique<engine::ScriptedAds>();
  kit::Fixture fixture_;
};

// Counts the rewards and callbacks it is handed, weakly bound like a scene's.
class RewardCounter : public engine::Behaviour<RewardCounter> {
 public:
  void Grant() { ++granted; }
  int granted = 0;
};

}  // namespace kit
