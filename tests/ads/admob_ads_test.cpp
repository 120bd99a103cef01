/*
 * Drives the ad calls against a fake provider and checks who is rewarded, who is told that no ad
 * came, and what is loaded again. A test brings the fixture to a state (initialised, loaded,
 * offline), makes a request, and then plays the provider's part by hand: earning, closing, failing
 * or completing. Callbacks are weak calls to counters, so a count shows both that a callback ran
 * and how often. Requests that pass through the loading overlay need simulated time to run before
 * their ad is attempted. Some of the state checked is static and is not tied to one fixture, so
 * the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "ads/rewarded_coins.h"
#include "ads/show_ad.h"
#include "core/game_manager.h"
#include "platform/objects/weak_call.h"
#include "tests/ads/ads_fixture.h"

namespace {

using engine::AdKind;
using kit::AdsFixture;
using kit::RewardCounter;

// Supplies the target for the reward callbacks: Grant is what the tests bind, and granted is what
// they read back. The reference belongs to an object of the fixture, so it must not be used after
// that object is destroyed.
RewardCounter& Counter(AdsFixture& t) {
  return t.f().Object("Counter").Add<RewardCounter>();
}

// Both formats are loaded, so the choice rests on the turn alone: the first request takes the
// video and the second the rewarded interstitial, although the video was not closed in between.
TEST(AdCall, RewardedRequestsAlternateVideoAndRewardedInterstitial) {
  AdsFixture t;
  t.LoadEverything();
  auto& counter = Counter(t);
  t.ads().showRWRI(engine::WeakCall(counter, &RewardCounter::Grant));
  EXPECT_EQ(t.video->shows, 1);
  EXPECT_EQ(t.rewardedInterstitial->shows, 0);
  t.ads().showRWRI(engine::WeakCall(counter, &RewardCounter::Grant));
  EXPECT_EQ(t.rewardedInterstitial->shows, 1);
  EXPECT_EQ(t.ads().a, 0);
}

TEST(AdCall, AnInterstitialWithoutACallbackChangesNothing) {
  AdsFixture t;
  // The fixture has already started the services, so the test compares with this count instead of
  // with zero.
  const int starts = t.fake().initializeCalls;
  t.ads().showInterstitialAD(nullptr);
  // A few frames let work put off to a later frame show itself before the checks that nothing
  // happened.
  t.f().Frames(3);
  EXPECT_FALSE(t.overlay().activeSelf());
  EXPECT_EQ(t.fake().initializeCalls, starts);
  EXPECT_TRUE(t.fake().networkShows.empty());
}

// However the overlay goes, one interstitial is attempted: here none is held, so the second
// network's interstitial placement is asked once.
TEST(LoadingAds, HidingTheOverlayByAnyMeansAttemptsOneInterstitial) {
  enum class Way { kOwnTimer, kHiddenByHand, kOffline };
  for (Way way : {Way::kOwnTimer, Way::kHiddenByHand, Way::kOffline}) {
    SCOPED_TRACE(static_cast<int>(way));
    // A fresh fixture for each way keeps the show counts from adding up across the loop.
    AdsFixture t;
    auto& counter = Counter(t);
    if (way == Way::kOffline) t.SetOnline(false);
    t.ads().showInterstitialAD(engine::WeakCall(counter, &RewardCounter::Grant));
    if (way == Way::kHiddenByHand) {
      EXPECT_TRUE(t.overlay().activeSelf());
      t.overlay().SetActive(false);
    }
    if (way == Way::kOwnTimer) {
      // Stops just short of the overlay's one second, to prove that the attempt waits for the
      // overlay to go.
      t.f().RunFor(0.9);
      EXPECT_TRUE(t.overlay().activeSelf()) << "it stays a second";
      EXPECT_EQ(t.NetworkShowsOf(AdsFixture::kInterstitialPlacement), 0);
    }
    // Runs well past the overlay's second in all three cases. After hiding by hand, a timer that
    // still fired would make a second attempt and raise the count to 2.
    t.f().RunFor(2);
    EXPECT_FALSE(t.overlay().activeSelf());
    EXPECT_EQ(t.NetworkShowsOf(AdsFixture::kInterstitialPlacement), 1);
    EXPECT_EQ(counter.granted, 0) << "a second-network interstitial calls no callback";
  }
}

TEST(AdCall, ACallbackInterstitialRunsItsCallbackWhenItCloses) {
  AdsFixture t;
  t.LoadEverything();
  auto& counter = Counter(t);
  t.ads().showInterstitialAD(engine::WeakCall(counter, &RewardCounter::Grant));
  // Just over the overlay's one second, after which the held interstitial is shown. The callback
  // still waits for the closing.
  t.f().RunFor(1.1);
  ASSERT_EQ(t.interstitial->shows, 1);
  EXPECT_EQ(counter.granted, 0);
  t.interstitial->Close();
  EXPECT_EQ(counter.granted, 1);
  EXPECT_FALSE(t.ads().Loading->interstitial);
  // Closing reloads at once, and the next attempt finds the fresh one.
  EXPECT_TRUE(t.interstitial->destroyed);
  // Answering succeeds only if a load is open, so a non-null ad here is itself the proof that
  // closing asked for a new one.
  auto fresh = t.fake().AnswerWithAd(AdKind::kInterstitial);
  ASSERT_TRUE(fresh);
  // This call shows the interstitial directly: no time is run between it and the check.
  t.ads().showInterst();
  EXPECT_EQ(fresh->shows, 1);
}

// The dialog closes in both cases; only the trip to the settings depends on the network. It is
// recorded as an Android call, so the test can read its method and arguments.
TEST(AdCall, RetryInternetCheckOpensWifiSettingsOnlyWhenOffline) {
  for (bool online : {true, false}) {
    SCOPED_TRACE(online);
    AdsFixture t;
    t.SetOnline(online);
    t.rewardDialog().SetActive(true);
    t.ads().RetryInternetCheck();
    EXPECT_FALSE(t.rewardDialog().activeSelf());
    const auto& calls = t.f().application().androidCalls();
    if (online) {
      EXPECT_TRUE(calls.empty());
    } else {
      // Must stop the test on a wrong count, as the lines below index the first call.
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].method, "runOnUiThread");
      EXPECT_EQ(calls[0].args,
                (std::vector<std::string>{"android.content.Intent",
                                          "android.settings.WIFI_SETTINGS", "startActivity"}));
    }
  }
}

TEST(AdCall, TheReminderShowsOnlyWithoutANetwork) {
  for (bool online : {true, false}) {
    AdsFixture t;
    t.SetOnline(online);
    // The component sits on an object of its own and is given no reference to the ads object or
    // the dialog here.
    t.f().Object("Button").Add<showAD>().reminder();
    EXPECT_EQ(t.reminderDialog().activeSelf(), !online);
  }
}

TEST(admobAds, ALoadedRewardedVideoRewardsWhenEarnedNotWhenClosed) {
  AdsFixture t;
  t.LoadEverything();
  auto& counter = Counter(t);
  t.ads().showRW(engine::WeakCall(counter, &RewardCounter::Grant));
  ASSERT_EQ(t.video->shows, 1);
  // The reward is granted at this event. The later close must leave the count at 1, or a child
  // would be paid twice for one video.
  t.video->EarnReward();
  EXPECT_EQ(counter.granted, 1);
  t.video->Close();
  EXPECT_EQ(counter.granted, 1);
  EXPECT_TRUE(t.f().Logged("Rewarded ad granted a reward: 10 coins"));
  // LoadEverything has had its rewarded load answered, so the single open load is the one that
  // closing asked for.
  EXPECT_EQ(t.fake().OpenLoads(AdKind::kRewarded), 1) << "closing reloads";
}

TEST(admobAds, TheSecondNetworksRewardedPlacementRewardsOnlyOnCompletion) {
  for (auto state :
       {engine::ShowCompletionState::kSkipped, engine::ShowCompletionState::kCompleted}) {
    AdsFixture t;
    t.fake().CompleteInitialization();
    // Marks the second network's placement as ready. No video of the first network has been
    // loaded, so the request falls through to this placement without the overlay.
    t.fake().listener.loaded(AdsFixture::kRewardedPlacement);
    // The flag is static and the previous round left it at 0 when its show started, so this also
    // checks that a load sets it to 1 again.
    ASSERT_EQ(admobAds::KorvoRewardID, 1);
    auto& counter = Counter(t);
    t.ads().showRW(engine::WeakCall(counter, &RewardCounter::Grant));
    EXPECT_EQ(t.NetworkShowsOf(AdsFixture::kRewardedPlacement), 1);
    EXPECT_FALSE(t.overlay().activeSelf());
    t.fake().listener.showStarted(AdsFixture::kRewardedPlacement);
    EXPECT_EQ(admobAds::KorvoRewardID, 0);
    // Counted after the show has started, so that the difference below is due to the completion
    // alone: one more load when completed, none when skipped.
    const size_t loadsBefore = t.fake().networkLoads.size();
    t.fake().listener.showComplete(AdsFixture::kRewardedPlacement, state);
    const bool completed = state == engine::ShowCompletionState::kCompleted;
    EXPECT_EQ(counter.granted, completed ? 1 : 0);
    EXPECT_EQ(t.fake().networkLoads.size(), loadsBefore + (completed ? 1 : 0));
  }
}

TEST(admobAds, NothingReadyOnlineShowsTheOverlayThenAnInterstitialThatRewardsOnClosing) {
  AdsFixture t;
  t.fake().CompleteInitialization();
  // Only the interstitial gets an ad; the rewarded load fails. The request therefore has to fall
  // back to the overlay and the interstitial behind it.
  t.interstitial = t.fake().AnswerWithAd(AdKind::kInterstitial);
  t.fake().AnswerWithError(AdKind::kRewarded, "no fill");
  auto& counter = Counter(t);
  t.ads().showRW(engine::WeakCall(counter, &RewardCounter::Grant));
  EXPECT_TRUE(t.overlay().activeSelf());
  // This mark sets the overlay's interstitial apart from an ordinary one: it stands in for the
  // rewarded ad, so its closing must pay the reward.
  EXPECT_TRUE(t.ads().Loading->rewardBaseInterstitial);
  t.f().RunFor(1.1);
  ASSERT_EQ(t.interstitial->shows, 1);
  EXPECT_EQ(counter.granted, 0);
  t.interstitial->Close();
  EXPECT_EQ(counter.granted, 1);
}

TEST(admobAds, NothingReadyOfflineShowsTheNoInternetDialogAndNoReward) {
  AdsFixture t;
  t.fake().CompleteInitialization();
  t.SetOnline(false);
  auto& counter = Counter(t);
  t.ads().showRWRI(engine::WeakCall(counter, &RewardCounter::Grant));
  // Gives the dialog a few frames to come up; the overlay must not appear in its place.
  t.f().Frames(3);
  EXPECT_TRUE(t.rewardDialog().activeSelf());
  EXPECT_FALSE(t.overlay().activeSelf());
  EXPECT_EQ(counter.granted, 0);
}

// Online with nothing to show, a rewarded request still runs its course, and then its caller is
// told, once, that no ad came; an ad shown, or the no-internet dialog, tells it nothing.
TEST(admobAds, ARewardedRequestThatShowsNothingSaysSoOnce) {
  enum class Way { kNothingLoaded, kPlacementWouldNotShow, kVideoWouldNotOpen, kOffline, kShown };
  struct Case {
    const char* name;
    Way way;
    // How often the no-ad callback is expected to run: 1 or 0, never more.
    int told;
  };
  const Case cases[] = {
      {"no fill anywhere: the overlay's interstitial attempt fails", Way::kNothingLoaded, 1},
      {"the second network's rewarded placement fails to show", Way::kPlacementWouldNotShow, 1},
      {"a loaded video fails to open", Way::kVideoWouldNotOpen, 1},
      {"offline: the dialog says it", Way::kOffline, 0},
      {"a video shown and watched", Way::kShown, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsFixture t;
    auto& rewards = Counter(t);
    // A second counter on its own object, so that a reward and a no-ad notice cannot be mistaken
    // for each other.
    auto& none = t.f().Object("NoAd").Add<RewardCounter>();
    // Kept as a lambda because each case must prepare its ads or network first; the request
    // decides by what is ready at that moment.
    const auto request = [&] {
      t.ads().showRWRI(engine::WeakCall(rewards, &RewardCounter::Grant),
                       engine::WeakCall(none, &RewardCounter::Grant));
    };
    t.fake().CompleteInitialization();
    switch (c.way) {
      case Way::kNothingLoaded:
        t.fake().AnswerWithError(AdKind::kInterstitial, "no fill");
        t.fake().AnswerWithError(AdKind::kRewarded, "no fill");
        request();
        EXPECT_TRUE(t.overlay().activeSelf());
        // Lets the overlay's second pass. No interstitial is held, so the second network's
        // placement is asked, and its answer is still open when the count is checked.
        t.f().RunFor(1.1);
        ASSERT_EQ(t.NetworkShowsOf(AdsFixture::kInterstitialPlacement), 1);
        EXPECT_EQ(none.granted, 0) << "not before the last attempt has failed";
        t.fake().listener.showFailed(AdsFixture::kInterstitialPlacement, "NOT_READY", "none");
        // The same failure is reported twice on purpose: the caller must still be told only once.
        t.fake().listener.showFailed(AdsFixture::kInterstitialPlacement, "NOT_READY", "none");
        break;
      case Way::kPlacementWouldNotShow:
        t.fake().listener.loaded(AdsFixture::kRewardedPlacement);
        request();
        ASSERT_EQ(t.NetworkShowsOf(AdsFixture::kRewardedPlacement), 1);
        t.fake().listener.showFailed(AdsFixture::kRewardedPlacement, "NOT_READY", "none");
        break;
      case Way::kVideoWouldNotOpen:
        t.video = t.fake().AnswerWithAd(AdKind::kRewarded);
        request();
        ASSERT_EQ(t.video->shows, 1);
        // The video counts as shown once asked, yet the provider then reports that it could not
        // open, and this report is what leads to the notice.
        t.video->events.failedToOpen({"busy"});
        break;
      case Way::kOffline:
        t.SetOnline(false);
        request();
        t.f().RunFor(2);
        EXPECT_TRUE(t.rewardDialog().activeSelf());
        break;
      case Way::kShown:
        t.video = t.fake().AnswerWithAd(AdKind::kRewarded);
        request();
        t.video->EarnReward();
        t.video->Close();
        EXPECT_EQ(rewards.granted, 1);
        break;
    }
    // One more second catches a notice that comes late or is repeated, before the count is
    // compared.
    t.f().RunFor(1);
    EXPECT_EQ(none.granted, c.told);
    // A caller told that no ad came must not have been paid as well.
    if (c.told) {
      EXPECT_EQ(rewards.granted, 0);
    }
  }
}

// The between-pizzas interstitial failing says nothing to a rewarded request made before it.
TEST(admobAds, AnInterstitialThatFailsAfterARewardedRequestTellsItNothing) {
  AdsFixture t;
  t.LoadEverything();
  auto& none = t.f().Object("NoAd").Add<RewardCounter>();
  // The reward callback may be null while the no-ad one is given.
  t.ads().showRWRI(nullptr, engine::WeakCall(none, &RewardCounter::Grant));
  // Earning and closing finish the rewarded request, so its no-ad callback should no longer be
  // waiting for anything.
  t.video->EarnReward();
  t.video->Close();
  // The loaded interstitial refuses to show, which sends the attempt on to the second network's
  // placement, where it fails too. That failure belongs to the new request, not to the finished
  // one.
  t.interstitial->canShow = false;
  t.f().Object("Leaving").Add<showAD>().showInterstitial();
  t.f().RunFor(1.1);
  ASSERT_EQ(t.NetworkShowsOf(AdsFixture::kInterstitialPlacement), 1);
  t.fake().listener.showFailed(AdsFixture::kInterstitialPlacement, "NOT_READY", "none");
  EXPECT_EQ(none.granted, 0);
}

// Starts at 1 from the fixture; two requests before completion make it 3, for both networks. After
// completion a further request leaves it at 3.
TEST(admobAds, RequestsBeforeInitialisationStartTheServicesAgainAndNoneAfter) {
  AdsFixture t;
  ASSERT_EQ(t.fake().initializeCalls, 1);
  t.ads().showRWRI(nullptr);
  t.ads().showRWRI(nullptr);
  EXPECT_EQ(t.fake().initializeCalls, 3);
  EXPECT_EQ(t.fake().networkInits.size(), 3u);
  t.fake().CompleteInitialization();
  EXPECT_TRUE(AdCall::adsInitialized);
  t.ads().showRWRI(nullptr);
  EXPECT_EQ(t.fake().initializeCalls, 3);
}

TEST(admobAds, LoadFailuresAreLoggedWithTheirTexts) {
  AdsFixture t;
  t.fake().CompleteInitialization();
  t.fake().AnswerWithError(AdKind::kInterstitial, "timeout");
  // Neither an ad nor an error: the load handler has to cope with both being null, and logs a line
  // of its own for it.
  t.fake().AnswerWithNothing(AdKind::kRewarded);
  t.fake().AnswerWithError(AdKind::kRewardedInterstitial, "timeout");
  EXPECT_TRUE(t.f().Logged("error: Interstitial ad failed to load an ad with error : timeout"));
  EXPECT_TRUE(t.f().Logged(
      "error: Unexpected error: Rewarded load event fired with null ad and null error."));
  EXPECT_TRUE(t.f().Logged("error: Rewarded interstitial ad failed to load an ad with error : "));
  EXPECT_FALSE(t.ads().InterstitialAD);
}

TEST(admobAds, OfflineTheInterstitialLoadIsRefusedWithItsLine) {
  AdsFixture t;
  // Must come before the initialisation completes, since completing it is what sets off the loads.
  t.SetOnline(false);
  t.fake().CompleteInitialization();
  EXPECT_TRUE(t.f().Logged("error: No internet connection. Cannot load ad."));
  EXPECT_TRUE(t.fake().loads.empty());
}

TEST(admobAds, EveryRequestCarriesTheChildrensFlags) {
  AdsFixture t;
  t.LoadEverything();
  // Brings the second network to life too, and the show and close below ask for a reload, so that
  // requests made later than the first loads are checked as well.
  t.fake().listener.initializationComplete();
  t.ads().showInterst();
  t.interstitial->Close();
  // Written out, not read from the settings under test: a changed rating or flag must fail here.
  const engine::AdRequest expected{true, true, "G", false};
  EXPECT_EQ(ad_settings::ChildrenRequest(), expected);
  const auto all = t.fake().AllRequests();
  // Without this lower bound the loop would pass on an empty list and prove nothing.
  ASSERT_GE(all.size(), 6u);
  for (const auto& request : all)
    EXPECT_EQ(request, expected) << engine::Describe(request);
}

// A scene that asked for a reward and was unloaded before the ad ended is not called back, and
// an answer that arrives after the ads object has gone reaches nothing.
TEST(admobAds, CallbacksToComponentsThatHaveGoneDoNothing) {
  AdsFixture t;
  t.LoadEverything();
  auto& counter = Counter(t);
  t.ads().showRW(engine::WeakCall(counter, &RewardCounter::Grant));
  t.f().engine().Destroy(counter.gameObject());
  t.f().Frame();
  t.video->EarnReward();
  t.f().engine().Destroy(t.ads().gameObject());
  t.f().Frame();
  t.video->Close();
  EXPECT_FALSE(t.fake().AnswerWithAd(AdKind::kRewarded));  // no reload was asked for
}

}  // namespace

namespace {

// The grown-ups' button on the pizza selection: the coins come with the reward, not before.
TEST(RewardedCoins, TheCoinsComeWhenTheRewardIsEarnedWithTheFacadesLine) {
  AdsFixture t;
  // The coins are kept in this fixture's own preferences, and the balance read below comes from
  // there.
  GameManager::BindPreferences(&t.f().preferences());
  t.LoadEverything();
  auto button = t.f().Object("WatchVideoButton");
  button.Add<showAD>();
  auto& coins = button.Add<RewardedCoins>();
  coins.coins = 20;
  coins.RewardLabel = t.f().Object("Badge", &button.object()).object();
  coins.RewardLabel->SetActive(false);
  // The test compares with the balance found here, so it does not depend on what a new store
  // starts with.
  const int before = GameManager::GetAvailableCoins();
  coins.Watch();
  // Asking for the video pays nothing yet; only the earned reward adds the 20.
  EXPECT_EQ(GameManager::GetAvailableCoins(), before);
  t.video->EarnReward();
  EXPECT_EQ(GameManager::GetAvailableCoins(), before + 20);
  EXPECT_TRUE(coins.RewardLabel->activeSelf());
  EXPECT_TRUE(t.f().Logged("error: Interstitial Reward Based Done"));
  // The game state is shared and holds a pointer to preferences that go with the fixture, so it is
  // released before the test ends.
  GameManager::BindPreferences(nullptr);
}

// On the provider a family's hosts lend (no ad network: every load finds no inventory), the
// grown-up's press ends in the button saying that no video is ready, and in no card and no coins.
TEST(RewardedCoins, WithNoInventoryTheButtonSaysNoVideoIsReady) {
  AdsFixture t(engine::SimulatedAds::NoInventory());
  kit::Fixture& f = t.f();
  GameManager::BindPreferences(&f.preferences());
  auto button = f.Object("WatchVideoButton");
  button.Add<showAD>();
  auto& coins = button.Add<RewardedCoins>();
  coins.coins = 20;
  coins.RewardLabel = f.Object("Badge", &button.object()).object();
  coins.NoAdLabel = f.Object("NoVideo", &button.object()).object();
  coins.RewardLabel->SetActive(false);
  coins.NoAdLabel->SetActive(false);
  const int before = GameManager::GetAvailableCoins();
  f.RunFor(3);  // the services start and every load has its answer
  coins.Watch();
  // Covers the overlay's one second and the failed attempt after it, while the label is still up.
  // Three seconds later it must have hidden itself.
  f.RunFor(2);
  EXPECT_TRUE(coins.NoAdLabel->activeSelf());
  EXPECT_FALSE(coins.RewardLabel->activeSelf());
  EXPECT_FALSE(f.simulatedAds().cardShown());
  EXPECT_EQ(GameManager::GetAvailableCoins(), before);
  f.RunFor(3);
  EXPECT_FALSE(coins.NoAdLabel->activeSelf()) << "it says so for a moment";
  // Unbinds the shared game state here too, before the fixture takes its preferences with it.
  GameManager::BindPreferences(nullptr);
}

}  // namespace
