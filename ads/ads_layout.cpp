/*
 * Builds the ad objects that scenes need: the manager with its overlay and no-internet dialogs,
 * the consent check, the video button and the loading screens that carry an interstitial.
 * AddAdsManager joins the manager, the overlay and the dialogs by references, which AdCall then
 * uses to open them. Actions meant for grown-ups are bound through the parents' gate, not straight
 * to the button. Overlays, dialogs and badges are built active, wired and then switched off, so
 * they start hidden.
 */
#include "ads/ads_layout.h"

#include <string>

#include "ads/ad_dialog.h"
#include "ads/ad_settings.h"
#include "ads/admob_ads.h"
#include "ads/ads_names.h"
#include "ads/big_bannerin_loading.h"
#include "ads/gdpr_manager.h"
#include "ads/interstitial_on_leaving.h"
#include "ads/loading_ads.h"
#include "ads/rewarded_coins.h"
#include "ads/show_ad.h"
#include "core/gate/parents_gate_layout.h"
#include "core/idle/popup.h"
#include "core/layout/press_answer.h"
#include "platform/objects/weak_call.h"
#include "platform/ui/canvas.h"

namespace ads_layout {

namespace {

using layout::GameObject;

// Over the scenes' loading screens (200), under the simulated provider's ad card.
constexpr int kAdsSortingOrder = 300;
// Feeds both the payout and the badge's text, so the two cannot differ: 20 reads "+20 coins!".
constexpr int kRewardedVideoCoins = 20;

// Copies the views into strings the component owns. The banner lists stay empty, as no banner is
// made.
ADMobID IdsOf(const ad_settings::IdSet& set) {
  ADMobID ids;
  ids.KorvoId = std::string(set.gameId);
  ids.Korvo_Interstitial_ID = std::string(set.networkInterstitial);
  ids.Korvo_RewardedVideo = std::string(set.networkRewarded);
  ids.Intersitial = std::string(set.interstitial);
  ids.RewardedVideo = std::string(set.rewardedVideo);
  ids.RewardedInt = std::string(set.rewardedInterstitial);
  return ids;
}

struct DialogText {
  const char* name;
  const char* title;
  const char* line;
};

// Returns the shade and not the card: AdDialog sits on the shade, so closing it hides the card and
// also frees the scene beneath for touches.
GameObject& Dialog(layout::SceneKit& kit, GameObject& canvas, const DialogText& text) {
  GameObject& shade = kit.FullScreen(canvas, text.name, "ads_dialog_shade");
  shade.GetComponent<engine::Image>()->raycastTarget = true;  // the scene beneath takes nothing
  auto& dialog = shade.AddComponent<AdDialog>();
  GameObject& card = kit.Picture(shade, "Card", "dialog_no_internet", {0, 0}, {1100, 720});
  kit.Label(card, "Title", text.title, {0, -5}, 68, layout::kInk, {1000, 100});
  kit.Label(card, "Line", text.line, {0, -85}, 40, layout::kInk, {1000, 70});
  GameObject& close = kit.Button(card, "CloseButton", "btn_dialog_close", {0, -230}, {200, 200},
                                 dialog, &AdDialog::Close);
  layout::AnswerEachPress(close, layout::Mode::kPizza);
  shade.SetActive(false);
  return shade;
}

}  // namespace

void AddAdsManager(layout::SceneKit& kit) {
  engine::Engine& engine = kit.engine();
  // The manager's object survives scene loads, so a scene built later finds the first one and must
  // not add a second.
  if (engine.FindObjectOfType<AdCall>(true)) return;

  GameObject& root = engine.CreateObject(ads_names::kManager);
  auto& ads = root.AddComponent<admobAds>();
  // admobAds::Awake picks one of these two sets by the flag below, so all three must be assigned
  // before it runs.
  ads.AndroidAdmob_ID = IdsOf(ad_settings::kProductionIds);
  ads.TestAdmob_ID = IdsOf(ad_settings::kTestIds);
  ads.EnableTestModeAds = ad_settings::kEnableTestModeAds;

  // A child of the manager, so the overlay and the dialogs live as long as the component that
  // refers to them.
  GameObject& canvas = engine.CreateObject("AdsCanvas", &root);
  canvas.AddComponent<engine::Canvas>().sortingOrder = kAdsSortingOrder;

  GameObject& overlay = kit.FullScreen(canvas, ads_names::kOverlay, "ads_loading_overlay");
  overlay.GetComponent<engine::Image>()->raycastTarget = true;
  GameObject& moment =
      kit.Label(overlay, "OneMoment", "One moment...", {0, -300}, 64, {1, 0.97f, 0.88f, 1});
  moment.AddComponent<My_Popup>().time = 0.4f;
  auto& loading = overlay.AddComponent<LoadingAds>();
  loading.handler = ads;
  overlay.SetActive(false);
  // The two refer to each other: the overlay has the manager as its handler, and the manager opens
  // the overlay. Without this reference showInterstitialAD logs an error and shows nothing.
  ads.Loading = loading;

  GameObject& reward =
      Dialog(kit, canvas,
             {ads_names::kRewardNoInternet, "No internet", "Turn on Wi-Fi to watch a video."});
  // The Wi-Fi shortcut leaves the game: a grown-up passes the scene's gate first. The dialog
  // goes at once, as it does once the settings open, so that it never covers the gate.
  GameObject& retry = kit.Button(*reward.FindChild("Card"), ads_names::kRetryButton,
                                 "btn_wifi_retry", {300, -240}, {220, 220});
  layout::BehindParentsGate(retry, "open the Wi-Fi settings",
                            engine::WeakCall(ads, &AdCall::RetryInternetCheck));
  retry.GetComponent<engine::Button>()->onClick.Bind(*reward.GetComponent<AdDialog>(),
                                                     &AdDialog::Close);
  layout::AnswerEachPress(retry, layout::Mode::kPizza);
  // Dialog put the close button in the middle, at x 0. It moves left to mirror the retry button,
  // each 300 from the centre and at the same height.
  reward.FindChild("Card")->FindChild("CloseButton")->localPosition = {-300, -240, 0};
  ads.Reward_NoInternet = reward;
  ads.Reminder_NoInternet = Dialog(
      kit, canvas,
      {ads_names::kReminderNoInternet, "No internet", "Connect to the internet for surprises."});
}

void AddConsentCheck(layout::SceneKit& kit) {
  kit.engine().CreateObject("ConsentCheck").AddComponent<GDPR_Manager>();
}

void AddWatchVideoButton(layout::SceneKit& kit, GameObject& parent, layout::Vec2 at) {
  GameObject& button =
      kit.Button(parent, ads_names::kWatchVideoButton, "btn_watch_video", at, {240, 240});
  button.AddComponent<showAD>();
  auto& coins = button.AddComponent<RewardedCoins>();
  coins.coins = kRewardedVideoCoins;
  // An ad is for grown-ups to start: the video waits for the scene's parents' gate.
  layout::BehindParentsGate(button, "start a video for coins",
                            engine::WeakCall(coins, &RewardedCoins::Watch));
  layout::AnswerEachPress(button, layout::Mode::kPizza);
  // A caption a parent reads at a glance, on a plate of its own left of the button and low
  // enough to stay clear of a pizza card's breath.
  GameObject& plate =
      kit.Picture(button, "GrownupsPlate", "grownups_caption_plate", {-315, -35}, {360, 110});
  kit.Label(plate, "Grownups", "Grown-ups:\na video for coins", {0, 0}, 40, layout::kInk,
            {340, 100});
  GameObject& label =
      kit.Picture(button, "RewardLabel", "reward_coins_badge", {0, 190}, {400, 120});
  kit.Label(label, "Text", "+" + std::to_string(kRewardedVideoCoins) + " coins!", {35, 0}, 56,
            layout::kInk, {300, 90});
  label.SetActive(false);
  coins.RewardLabel = label;
  // This badge and the reward badge overlap above the button, 540 wide at y 195 and 400 wide at y
  // 190, so only one should be visible at a time. Both start hidden.
  GameObject& none =
      kit.Picture(button, ads_names::kNoVideoLabel, "no_video_badge", {-70, 195}, {540, 130});
  kit.Label(none, "Text", "No video is ready:\ntry again later", {50, 0}, 40, layout::kInk,
            {410, 110});
  none.SetActive(false);
  coins.NoAdLabel = none;
  coins.RewardSound = kit.Sound(button, "cash");
}

GameObject& BigBannerPanel(layout::SceneKit& kit, std::string sceneName) {
  GameObject& panel = kit.FullScreen(kit.LoadingCanvas(), "LoadingScreen", "big_banner_loading");
  panel.GetComponent<engine::Image>()->raycastTarget = true;  // nothing beneath while it loads
  auto& loading = panel.AddComponent<BigBannerinLoading>();
  loading.SceneName = std::move(sceneName);
  // Steam off the hot pizza on the peel.
  kit.RisingSteam(panel, {0, 200});
  loading.FillBar = kit.FillBar(panel, "LoadingBar", {0, -380});
  // Reached by going one level up from the bar's own object, so FillBar has to be set first.
  loading.LoadingObject = loading.FillBar->gameObject().parent();
  panel.SetActive(false);
  return panel;
}

void InterstitialOnLeaving(GameObject& loadingScreen) {
  loadingScreen.AddComponent<showAD>();
  // The leading :: is needed: inside this namespace the plain name means this function, not the
  // component class.
  loadingScreen.AddComponent<::InterstitialOnLeaving>();
}

}  // namespace ads_layout
