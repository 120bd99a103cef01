/*
 * Runs two ad services behind the AdCall facade and holds at most one ad of each full-screen kind.
 * Start initializes both services, and the mobile-ads answer begins the three loads. A show
 * request uses the held ad if it can, then turns to the second network or, for a rewarded request,
 * to the loading overlay. Closing an ad loads its successor. Rewards from every path go through
 * the static NotifyReward, which each rewarded request overwrites. Awake has to run before Start,
 * because it picks the ids that both services are given.
 */
#include "ads/admob_ads.h"

#include <cmath>
#include <sstream>

#include "ads/ad_settings.h"
#include "ads/loading_ads.h"
#include "platform/engine.h"
#include "platform/objects/weak_call.h"

using engine::AdKind;

bool admobAds::isSmallBannerLoadedFirst = false;
bool admobAds::isSmallBannerLoadedSecond = false;
bool admobAds::isMediumBannerLoaded = false;
AdCall::RewardUserDelegate admobAds::NotifyReward;
// Holds 1 from the second network's report that its rewarded placement is loaded until a show
// starts or that placement fails to show, and 0 otherwise. showRW and showRI read it to decide
// whether that network is worth asking.
int32_t admobAds::KorvoRewardID = 0;

namespace {

// Each mobile-ads kind's log texts, as the service's logs have always read.
struct KindTexts {
  const char* loading;
  const char* destroying;
  const char* loadFailed;
  bool loadFailedWithError;  // the rewarded interstitial's line has never carried the error
  const char* unexpected;
  const char* loaded;
  const char* paid;
  const char* impression;
  const char* clicked;
  const char* opened;
  const char* failedToOpen;
  const char* closed;
};

// The tables are function statics, built on first use, so the returned reference stays valid for
// the whole run. A value outside the three kinds gets the interstitial's texts.
const KindTexts& TextsOf(AdKind kind) {
  static const KindTexts interstitial{
      "Loading interstitial ad.",
      "Destroying interstitial ad.",
      "Interstitial ad failed to load an ad with error : ",
      true,
      "Unexpected error: Interstitial load event fired with null ad and null error.",
      "Interstitial ad loaded with response : ",
      "Interstitial ad paid {0} {1}.",
      "Interstitial ad recorded an impression.",
      "Interstitial ad was clicked.",
      "Interstitial ad full screen content opened.",
      "Interstitial ad failed to open full screen content with error : ",
      "Interstitial ad full screen content closed."};
  static const KindTexts rewarded{
      "Loading rewarded ad.",
      "Destroying rewarded ad.",
      "Rewarded ad failed to load an ad with error : ",
      true,
      "Unexpected error: Rewarded load event fired with null ad and null error.",
      "Rewarded ad loaded with response : ",
      "Rewarded ad paid {0} {1}.",
      "Rewarded ad recorded an impression.",
      "Rewarded ad was clicked.",
      "Rewarded ad full screen content opened.",
      "Rewarded ad failed to open full screen content with error : ",
      "Rewarded ad full screen content closed."};
  static const KindTexts rewardedInterstitial{
      "Loading rewarded interstitial ad.",
      "Destroying rewarded interstitial ad.",
      "Rewarded interstitial ad failed to load an ad with error : ",
      false,
      "Unexpected error: Rewarded interstitial load event fired with null ad and null error.",
      "Rewarded interstitial ad loaded with response : ",
      "Rewarded interstitial ad paid {0} {1}.",
      "Rewarded interstitial ad recorded an impression.",
      "Rewarded interstitial ad was clicked.",
      "Rewarded interstitial ad full screen content opened.",
      "Rewarded interstitial ad failed to open full screen content with error : ",
      "Rewarded interstitial ad full screen content closed."};
  switch (kind) {
    case AdKind::kInterstitial:
      return interstitial;
    case AdKind::kRewarded:
      return rewarded;
    case AdKind::kRewardedInterstitial:
      return rewardedInterstitial;
  }
  return interstitial;
}

// "{0}" and "{1}" filled in, as the service's format strings are.
std::string Format(std::string text, const std::string& first, const std::string& second = {}) {
  // Replaces the first occurrence of the slot only, and leaves a text without it unchanged.
  // "Rewarded ad paid {0} {1}." with "2500" and "USD" becomes "Rewarded ad paid 2500 USD."
  auto fill = [&text](const std::string& slot, const std::string& value) {
    if (auto at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), value);
  };
  fill("{0}", first);
  fill("{1}", second);
  return text;
}

// Streamed because std::to_string would print 10 as "10.000000"; this gives "10".
std::string Amount(double amount) {
  std::ostringstream out;
  out << amount;
  return out.str();
}

}  // namespace

void admobAds::ResetStaticsForTests() {
  AdCall::ResetStaticsForTests();
  isSmallBannerLoadedFirst = isSmallBannerLoadedSecond = isMediumBannerLoaded = false;
  NotifyReward = nullptr;
  KorvoRewardID = 0;
}

// Null when the host lends no such service, as network() is for the second one; callers test the
// result before using it.
engine::MobileAds* admobAds::mobileAds() const {
  return engine().ads().mobileAds;
}
engine::SecondAdNetwork* admobAds::network() const {
  return engine().ads().network;
}

void admobAds::Awake() {
  engine().application().SetKeepScreenAwake(true);
  engine().KeepAcrossLoads(gameObject());
  // Copied once, so changing EnableTestModeAds after this does not change the ids in use.
  ADMOB_ID = EnableTestModeAds ? TestAdmob_ID : AndroidAdmob_ID;
}

void admobAds::Start() {
  StartServices();
}

void admobAds::StartServices() {
  if (auto* ads = mobileAds()) {
    // Asked for before Initialize, because the ad handlers change game objects and shared statics
    // without any locking.
    ads->SetRaiseAdEventsOnMainThread(true);
    ads->Initialize(engine::WeakCall(*this, &admobAds::OnMobileAdsInitialized));
  } else {
    engine().log().Info("admobAds: this host lends no mobile-ads service");
  }
  // Runs whether or not there is a mobile-ads service: the two networks do not depend on each
  // other.
  InitializeAds();
}

void admobAds::intilization2() {
  // Only OnMobileAdsInitialized sets this flag, so until that answer arrives each call from
  // showRWRI or showInterstitialAD starts the services again. After it, the call does nothing.
  if (adsInitialized) return;
  StartServices();
}

void admobAds::OnMobileAdsInitialized() {
  isAdmobInitialized = true;
  adsInitialized = true;
  // Each load checks the network for itself. A rewarded kind skipped here while offline gets
  // another chance when showRW or showRI finds nothing to show.
  LoadInterstitialAd();
  LoadRewardedVideo();
  LoadRewardedInterstitial();
}

void admobAds::InitializeAds() {
  auto* second = network();
  if (!second) return;
  engine::AdNetworkListener listener;
  // The listener is filled in completely before it is handed over, since the network may answer
  // within Initialize. The weak bindings let a late answer fall away if this component has gone.
  listener.initializationComplete = engine::WeakCall(*this, &admobAds::OnInitializationComplete);
  listener.initializationFailed = engine::WeakCallback(*this, &admobAds::OnInitializationFailed);
  listener.loaded = engine::WeakCallback(*this, &admobAds::OnAdLoaded);
  listener.failedToLoad = engine::WeakCallback(*this, &admobAds::OnFailedToLoad);
  listener.showFailed = engine::WeakCallback(*this, &admobAds::OnShowFailure);
  listener.showStarted = engine::WeakCallback(*this, &admobAds::OnShowStart);
  listener.showClicked = engine::WeakCallback(*this, &admobAds::OnShowClick);
  listener.showComplete = engine::WeakCallback(*this, &admobAds::OnShowComplete);
  second->Initialize(ADMOB_ID.KorvoId, EnableTestModeAds, ad_settings::ChildrenRequest(),
                     std::move(listener));
}

// --- Loading, holding and destroying ---

std::shared_ptr<engine::FullScreenAd>& admobAds::Held(AdKind kind) {
  // The result is a reference to the member itself, so Destroy can empty the slot and OnLoaded can
  // fill it. Whatever is not one of the two rewarded kinds ends at the interstitial's slot below
  // the switch.
  switch (kind) {
    case AdKind::kRewarded:
      return rewardBasedVideo;
    case AdKind::kRewardedInterstitial:
      return rewardedInterstitialAd;
    case AdKind::kInterstitial:
      break;
  }
  return InterstitialAD;
}

bool admobAds::Showable(AdKind kind) {
  const auto& ad = Held(kind);
  // Both tests are needed: the slot is empty until a load is answered, and a held ad may still
  // refuse to be shown.
  return ad && ad->CanShowAd();
}

void admobAds::Destroy(AdKind kind) {
  auto& ad = Held(kind);
  // An empty slot is left alone without a log line, so callers need not check first.
  if (!ad) return;
  engine().log().Info(TextsOf(kind).destroying);
  // The ad is told to destroy itself before the pointer is dropped, because another shared_ptr to
  // it would otherwise keep it going.
  ad->Destroy();
  ad.reset();
}

void admobAds::Load(AdKind kind) {
  // The slot is emptied before the request, so no ad of this kind can be shown until the answer
  // arrives. Without a mobile-ads service it stays empty.
  Destroy(kind);
  engine().log().Info(TextsOf(kind).loading);
  auto* ads = mobileAds();
  if (!ads) return;
  // Each branch names a string member of ADMOB_ID, so the reference binds to that member and not
  // to a temporary. A kind added to AdKind would fall into the last branch here and in the choice
  // below.
  const std::string& unit = kind == AdKind::kInterstitial ? ADMOB_ID.Intersitial
                            : kind == AdKind::kRewarded   ? ADMOB_ID.RewardedVideo
                                                          : ADMOB_ID.RewardedInt;
  // The kind travels in the choice of handler: each of the three passes its own constant on to
  // OnLoaded.
  std::function<void(engine::AdLoadResult)> answer =
      kind == AdKind::kInterstitial ? engine::WeakCallback(*this, &admobAds::OnInterstitialLoaded)
      : kind == AdKind::kRewarded
          ? engine::WeakCallback(*this, &admobAds::OnRewardedVideoLoaded)
          : engine::WeakCallback(*this, &admobAds::OnRewardedInterstitialLoaded);
  ads->Load(kind, unit, ad_settings::ChildrenRequest(), std::move(answer));
}

void admobAds::OnInterstitialLoaded(engine::AdLoadResult result) {
  OnLoaded(AdKind::kInterstitial, std::move(result));
}
void admobAds::OnRewardedVideoLoaded(engine::AdLoadResult result) {
  OnLoaded(AdKind::kRewarded, std::move(result));
}
void admobAds::OnRewardedInterstitialLoaded(engine::AdLoadResult result) {
  OnLoaded(AdKind::kRewardedInterstitial, std::move(result));
}

void admobAds::OnLoaded(AdKind kind, engine::AdLoadResult result) {
  const KindTexts& texts = TextsOf(kind);
  // A failed load is only logged and leaves the slot as it is. Nothing is retried from here; the
  // next load or reload of this kind does that.
  if (result.error) {
    engine().log().Error(std::string(texts.loadFailed) +
                         (texts.loadFailedWithError ? result.error->message : ""));
    return;
  }
  if (!result.ad) {
    engine().log().Error(texts.unexpected);
    return;
  }
  engine().log().Info(texts.loaded + result.ad->ResponseInfo());
  // A load answered after a newer one was asked for replaces the older ad, which is let go.
  Destroy(kind);
  // The slot shares ownership with the result, and the handlers are bound straight after, so the
  // ad's events are connected before a later request can show it.
  Held(kind) = result.ad;
  RegisterEventHandlers(*result.ad);
}

void admobAds::LoadInterstitialAd() {
  // Checked before Load, which destroys the held ad first: going ahead offline would throw away an
  // ad that might still be shown. The two rewarded loads test the network for the same reason.
  if (!InternetReachable()) {
    engine().log().Error("No internet connection. Cannot load ad.");
    return;
  }
  Load(AdKind::kInterstitial);
}

void admobAds::DestoryInterstitialAd() {
  Destroy(AdKind::kInterstitial);
}

void admobAds::LoadRewardedVideo() {
  if (!InternetReachable()) return;
  Load(AdKind::kRewarded);
}

void admobAds::ReLoad(AdKind kind) {
  // Unlike the plain loads, this keeps an ad that can still be shown. It does not notice a load
  // still in flight: a second one is started, and OnLoaded keeps whichever ad is answered last.
  if (!InternetReachable() || Showable(kind)) return;
  Load(kind);
}

void admobAds::Re_LoadRewardedVideo() {
  ReLoad(AdKind::kRewarded);
}

void admobAds::DestroyRewardedVideo() {
  Destroy(AdKind::kRewarded);
}

void admobAds::LoadRewardedInterstitial() {
  if (!InternetReachable()) return;
  Load(AdKind::kRewardedInterstitial);
}

void admobAds::Re_LoadRewardedInterstitial() {
  ReLoad(AdKind::kRewardedInterstitial);
}

void admobAds::DestroyRewardedInterstitial() {
  Destroy(AdKind::kRewardedInterstitial);
}

// --- Event handlers ---

void admobAds::RegisterEventHandlers(engine::FullScreenAd& ad) {
  // Impression, click and open are only logged, so one handler for each event takes the kind as a
  // bound argument. Paid, failed-to-open and closed have a separate handler for each kind. Binding
  // assigns the events, so doing it again replaces the handlers instead of adding to them.
  if (ad.kind() == AdKind::kInterstitial)
    BindIntersititialEvents(ad);
  else if (ad.kind() == AdKind::kRewarded)
    BindRewardedEvents(ad);
  else {
    ad.events.paid = engine::WeakCallback(*this, &admobAds::OnRewardedInterstitialPaid);
    ad.events.impressionRecorded =
        engine::WeakCall(*this, &admobAds::OnAdImpression, AdKind::kRewardedInterstitial);
    ad.events.clicked =
        engine::WeakCall(*this, &admobAds::OnAdClicked, AdKind::kRewardedInterstitial);
    ad.events.opened =
        engine::WeakCall(*this, &admobAds::OnAdOpened, AdKind::kRewardedInterstitial);
    ad.events.failedToOpen =
        engine::WeakCallback(*this, &admobAds::OnRewardedInterstitialFailedToOpen);
    ad.events.closed = engine::WeakCall(*this, &admobAds::OnRewardedInterstitialClosed);
  }
}

void admobAds::BindIntersititialEvents(engine::FullScreenAd& ad) {
  ad.events.paid = engine::WeakCallback(*this, &admobAds::OnInterstitialPaid);
  ad.events.impressionRecorded =
      engine::WeakCall(*this, &admobAds::OnAdImpression, AdKind::kInterstitial);
  ad.events.clicked = engine::WeakCall(*this, &admobAds::OnAdClicked, AdKind::kInterstitial);
  ad.events.opened = engine::WeakCall(*this, &admobAds::OnAdOpened, AdKind::kInterstitial);
  ad.events.failedToOpen = engine::WeakCallback(*this, &admobAds::OnInterstitialFailedToOpen);
  ad.events.closed = engine::WeakCall(*this, &admobAds::OnInterstitialClosed);
}

void admobAds::BindRewardedEvents(engine::FullScreenAd& ad) {
  ad.events.paid = engine::WeakCallback(*this, &admobAds::OnRewardedVideoPaid);
  ad.events.impressionRecorded =
      engine::WeakCall(*this, &admobAds::OnAdImpression, AdKind::kRewarded);
  ad.events.clicked = engine::WeakCall(*this, &admobAds::OnAdClicked, AdKind::kRewarded);
  ad.events.opened = engine::WeakCall(*this, &admobAds::OnAdOpened, AdKind::kRewarded);
  ad.events.failedToOpen = engine::WeakCallback(*this, &admobAds::OnRewardedVideoFailedToOpen);
  ad.events.closed = engine::WeakCall(*this, &admobAds::OnRewardedVideoClosed);
}

void admobAds::OnAdImpression(AdKind kind) {
  engine().log().Info(TextsOf(kind).impression);
}
void admobAds::OnAdClicked(AdKind kind) {
  engine().log().Info(TextsOf(kind).clicked);
}
void admobAds::OnAdOpened(AdKind kind) {
  engine().log().Info(TextsOf(kind).opened);
}

// The value is in micros, millionths of the currency unit, and is logged without conversion. The
// two rewarded handlers do the same.
void admobAds::OnInterstitialPaid(const engine::AdValue& value) {
  engine().log().Info(Format(TextsOf(AdKind::kInterstitial).paid, std::to_string(value.valueMicros),
                             value.currencyCode));
}
void admobAds::OnRewardedVideoPaid(const engine::AdValue& value) {
  engine().log().Info(Format(TextsOf(AdKind::kRewarded).paid, std::to_string(value.valueMicros),
                             value.currencyCode));
}
void admobAds::OnRewardedInterstitialPaid(const engine::AdValue& value) {
  engine().log().Info(Format(TextsOf(AdKind::kRewardedInterstitial).paid,
                             std::to_string(value.valueMicros), value.currencyCode));
}

void admobAds::OnInterstitialFailedToOpen(const engine::AdError& error) {
  engine().log().Error(TextsOf(AdKind::kInterstitial).failedToOpen + error.message);
  // An interstitial can be standing in for a rewarded ad. Only then is there a rewarded caller
  // waiting to hear that nothing was shown.
  if (RewardedFallbackPending()) NoRewardedAdReady();
}
void admobAds::OnRewardedVideoFailedToOpen(const engine::AdError& error) {
  engine().log().Error(TextsOf(AdKind::kRewarded).failedToOpen + error.message);
  // No check for a fallback is needed here, since a rewarded kind is shown only for a rewarded
  // request.
  NoRewardedAdReady();
}
void admobAds::OnRewardedInterstitialFailedToOpen(const engine::AdError& error) {
  engine().log().Error(TextsOf(AdKind::kRewardedInterstitial).failedToOpen + error.message);
  NoRewardedAdReady();
}

void admobAds::OnInterstitialClosed() {
  engine().log().Info(TextsOf(AdKind::kInterstitial).closed);
  // Asked for before any callback runs and before the overlay is looked at, so the next ad is
  // requested even when no overlay is set.
  LoadInterstitialAd();
  if (!InternetReachable() || !Loading) return;
  LoadingAds& overlay = *Loading;
  if (overlay.interstitial) {
    // Taken out first: the callback may ask for the next interstitial, which stores its own.
    auto notify = overlay.Notify;
    // Cleared before the call: a request made inside the callback sets the flag again, and
    // clearing it afterwards would undo that.
    overlay.interstitial = false;
    if (notify) notify();
  } else if (overlay.rewardBaseInterstitial) {
    // A plain interstitial has no earned event, so one that stands in for a rewarded ad pays when
    // it closes. The flag goes first here too, as the reward callback may start another request.
    overlay.rewardBaseInterstitial = false;
    if (NotifyReward) NotifyReward();
  }
}

void admobAds::OnRewardedVideoClosed() {
  engine().log().Info(TextsOf(AdKind::kRewarded).closed);
  // Closing only brings the next load. The reward comes from OnRewardedVideoEarned, so a video
  // closed before it is earned pays nothing.
  LoadRewardedVideo();
}

void admobAds::OnRewardedInterstitialClosed() {
  engine().log().Info(TextsOf(AdKind::kRewardedInterstitial).closed);
  LoadRewardedInterstitial();
}

void admobAds::OnRewardedVideoEarned(const engine::AdReward& reward) {
  engine().log().Info(
      Format("Rewarded ad granted a reward: {0} {1}", Amount(reward.amount), reward.type));
  // The service's amount and type are only logged; what the player receives is up to the callback.
  // It is not cleared here and stays until the next rewarded request replaces it.
  if (NotifyReward) NotifyReward();
}

void admobAds::OnRewardedInterstitialEarned(const engine::AdReward& reward) {
  engine().log().Info("Rewarded interstitial ad rewarded : " + Amount(reward.amount));
  if (NotifyReward) NotifyReward();
}

// --- Showing ---

void admobAds::showInterst() {
  // The held ad comes first, then the second network, which is asked without knowing whether its
  // interstitial is loaded; a refusal comes back through OnShowFailure. With no second network, a
  // waiting rewarded request is told at once.
  if (Showable(AdKind::kInterstitial)) {
    engine().log().Info("Showing interstitial ad.");
    InterstitialAD->Show();
    return;
  }
  if (auto* second = network())
    second->Show(ADMOB_ID.Korvo_Interstitial_ID, ad_settings::ChildrenRequest());
  else if (RewardedFallbackPending())
    NoRewardedAdReady();
}

bool admobAds::RewardedFallbackPending() const {
  return Loading && Loading->rewardBaseInterstitial;
}

void admobAds::showRW(RewardUserDelegate _delegate) {
  // Stored before anything is shown, because the handlers that pay read it and may be called while
  // the show is under way.
  NotifyReward = std::move(_delegate);
  if (Showable(AdKind::kRewarded)) {
    rewardBasedVideo->Show(engine::WeakCallback(*this, &admobAds::OnRewardedVideoEarned));
    return;
  }
  // This load serves a later request; the present one goes on to the next source without waiting
  // for it.
  Re_LoadRewardedVideo();
  if (KorvoRewardID == 1) {
    if (auto* second = network())
      second->Show(ADMOB_ID.Korvo_RewardedVideo, ad_settings::ChildrenRequest());
    return;
  }
  // Neither service has a rewarded ad to offer, so the overlay is opened for an interstitial in
  // its place, or the no-internet dialog when offline. The static keeps its own copy of the
  // callback for the payout.
  showRIWait(NotifyReward);
}

void admobAds::showRI(RewardUserDelegate _delegate) {
  NotifyReward = std::move(_delegate);
  // The same steps as showRW for the other kind. Both fall back on the second network's single
  // rewarded placement, and so share KorvoRewardID.
  if (Showable(AdKind::kRewardedInterstitial)) {
    rewardedInterstitialAd->Show(
        engine::WeakCallback(*this, &admobAds::OnRewardedInterstitialEarned));
    return;
  }
  Re_LoadRewardedInterstitial();
  if (KorvoRewardID == 1) {
    if (auto* second = network())
      second->Show(ADMOB_ID.Korvo_RewardedVideo, ad_settings::ChildrenRequest());
    return;
  }
  showRIWait(NotifyReward);
}

// --- The second network's listener ---

void admobAds::OnInitializationComplete() {
  auto* second = network();
  if (!second) return;
  // The answers arrive in OnAdLoaded and OnFailedToLoad; until the first of these names the
  // rewarded placement, KorvoRewardID stays 0 and the placement is not asked for.
  second->Load(ADMOB_ID.Korvo_RewardedVideo, ad_settings::ChildrenRequest());
  second->Load(ADMOB_ID.Korvo_Interstitial_ID, ad_settings::ChildrenRequest());
}

void admobAds::OnInitializationFailed(const std::string& error, const std::string& message) {
  engine().log().Info("Ad network initialisation failed: " + error + " - " + message);
}

void admobAds::OnAdLoaded(const std::string& placementId) {
  // The comparison uses the production set even in test mode. It holds because both sets in
  // ad_settings name the placements alike, such as "KitchenRewarded", and they have to stay alike.
  // The interstitial needs no flag, as showInterst simply tries it.
  if (placementId != AndroidAdmob_ID.Korvo_Interstitial_ID &&
      placementId == AndroidAdmob_ID.Korvo_RewardedVideo)
    KorvoRewardID = 1;
}

void admobAds::OnFailedToLoad(const std::string& placementId, const std::string& error,
                              const std::string& message) {
  engine().log().Info("Error loading Ad Unit: " + placementId + " - " + error + " - " + message);
}

void admobAds::OnShowFailure(const std::string& placementId, const std::string& error,
                             const std::string& message) {
  engine().log().Info("Error showing Ad Unit " + placementId + ": " + error + " - " + message);
  if (placementId != ADMOB_ID.Korvo_Interstitial_ID &&
      placementId == ADMOB_ID.Korvo_RewardedVideo) {
    // Cleared before the caller is told, so that a new request made from noAdReady does not turn
    // to the placement that has just failed.
    KorvoRewardID = 0;
    NoRewardedAdReady();
  } else if (placementId == ADMOB_ID.Korvo_Interstitial_ID && RewardedFallbackPending()) {
    // The last thing a rewarded request with nothing loaded could show.
    NoRewardedAdReady();
  }
}

void admobAds::OnShowStart(const std::string& /*placementId*/) {
  // The loaded ad counts as spent once a show starts, not when it ends, so a request made
  // meanwhile does not rely on it.
  KorvoRewardID = 0;
}

void admobAds::OnShowClick(const std::string& /*placementId*/) {}

void admobAds::OnShowComplete(const std::string& placementId, engine::ShowCompletionState state) {
  auto* second = network();
  if (placementId == ADMOB_ID.Korvo_Interstitial_ID) {
    // Loaded again whatever the completion state, since the ad has been used either way.
    if (second) second->Load(AndroidAdmob_ID.Korvo_Interstitial_ID, ad_settings::ChildrenRequest());
    engine().log().Info("Ad_completed");
    // showInterst turns to the second network when the mobile-ads slot has nothing to show, so
    // that slot is given another try as well.
    LoadInterstitialAd();
    return;
  }
  // Only a rewarded placement watched to its end goes on to the reward.
  if (placementId != ADMOB_ID.Korvo_RewardedVideo ||
      state != engine::ShowCompletionState::kCompleted)
    return;
  engine().log().Info("Rewarded ad completed: " + placementId);
  if (placementId == AndroidAdmob_ID.Korvo_RewardedVideo) {
    if (NotifyReward) NotifyReward();
    engine().log().Info("Ad_completed");
  }
  // OnShowStart cleared KorvoRewardID; the answer to this load is what sets it to 1 again.
  if (second) second->Load(AndroidAdmob_ID.Korvo_RewardedVideo, ad_settings::ChildrenRequest());
}
