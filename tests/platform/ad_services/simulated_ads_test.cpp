/*
 * Tests the simulated ad services through both of their faces: ads that are loaded and shown as
 * objects, and placements that report to a listener. Answers arrive only as frames run, so each
 * test asks, lets game time pass and then looks at what was heard. Ads, placements and the consent
 * form share one card drawn over the scene, and the tests follow it through blocking taps, closing
 * and a scene change. The last test covers WeakCallback, which ties such late answers to the life
 * of a component.
 */
#include "platform/ad_services/simulated_ads.h"

#include <gtest/gtest.h>

#include "platform/objects/weak_call.h"
#include "platform/ui/button.h"
#include "tests/kit/fixture.h"

namespace {

using engine::AdKind;

// Counts are kept rather than flags, so a test can tell one answer from a repeated one. The
// callbacks hold a reference to this object, so it must stay in place while they can still fire.
struct Answers {
  std::shared_ptr<engine::FullScreenAd> ad;
  std::optional<engine::AdError> error;
  int answers = 0;
  int rewards = 0;
  int closes = 0;
};

// Four settings in the order child-directed, under-age, rating and personalised, as the request
// log spells them out.
engine::AdRequest Flags() {
  return {true, true, "G", false};
}

void LoadInto(engine::SimulatedAds& ads, AdKind kind, Answers& out) {
  ads.Load(kind, "unit", Flags(), [&out](engine::AdLoadResult result) {
    ++out.answers;
    out.ad = result.ad;
    out.error = result.error;
    // The close handler belongs to the ad, so it can be attached only when the load brought one.
    if (out.ad) out.ad->events.closed = [&out] { ++out.closes; };
  });
}

TEST(SimulatedAds, LoadsAnswerAfterTheirLatencyWithAnAdOrNoInventory) {
  for (bool fill : {true, false}) {
    kit::Fixture f;
    auto& ads = f.simulatedAds();
    ads.options().fill = fill;
    ads.options().latencySeconds = 2;
    Answers answers;
    LoadInto(ads, AdKind::kInterstitial, answers);
    // With a latency of 2 seconds there is no answer at 1.9 and exactly one at 2.1.
    f.RunFor(1.9);
    EXPECT_EQ(answers.answers, 0);
    f.RunFor(0.2);
    ASSERT_EQ(answers.answers, 1);
    EXPECT_EQ(static_cast<bool>(answers.ad), fill);
    EXPECT_EQ(answers.error.has_value(), !fill);
    // The request is logged whether or not it is filled, with its flags written as 1 or 0.
    EXPECT_EQ(ads.requests().back(),
              "load interstitial 'unit' child-directed=1 under-age=1 rating=G personalised=0");
  }
}

// What a family's hosts lend: every kind of load and placement answers that there is nothing,
// a show is refused, and no card ever covers the game; the consent form is not asked for.
TEST(SimulatedAds, WithNoInventoryNothingLoadsAndNoCardShows) {
  kit::Fixture f;
  auto& ads = f.simulatedAds();
  ads.options() = engine::SimulatedAds::NoInventory();
  Answers answers[3];
  const AdKind kinds[] = {AdKind::kInterstitial, AdKind::kRewarded, AdKind::kRewardedInterstitial};
  // All three loads are under way at once, each with its own record, so an answer sent to the
  // wrong caller would show in the counts.
  for (int i = 0; i < 3; ++i)
    LoadInto(ads, kinds[i], answers[i]);
  std::vector<std::string> heard;
  engine::AdNetworkListener listener;
  listener.loaded = [&](const std::string& p) { heard.push_back("loaded " + p); };
  listener.failedToLoad = [&](const std::string& p, const std::string& error, const std::string&) {
    heard.push_back(error + " " + p);
  };
  listener.showFailed = [&](const std::string& p, const std::string&, const std::string&) {
    heard.push_back("show failed " + p);
  };
  listener.showStarted = [&](const std::string& p) { heard.push_back("started " + p); };
  ads.Initialize("game", false, Flags(), listener);
  ads.Load("Rewarded", Flags());
  f.RunFor(1);
  ads.Show("Rewarded", Flags());
  f.RunFor(1);
  for (const Answers& a : answers) {
    EXPECT_EQ(a.answers, 1);
    EXPECT_FALSE(a.ad);
    ASSERT_TRUE(a.error);
    EXPECT_NE(a.error->message.find("No fill"), std::string::npos) << a.error->message;
  }
  // The exact list also proves that nothing was reported as loaded or started. Initialisation
  // leaves no entry because this listener has no handler for it.
  EXPECT_EQ(heard, (std::vector<std::string>{"NO_FILL Rewarded", "show failed Rewarded"}));
  EXPECT_FALSE(ads.cardShown());
  EXPECT_EQ(ads.consentStatus(), engine::ConsentStatus::kNotRequired);
}

TEST(SimulatedAds, OfflineEveryLoadFails) {
  kit::Fixture f;
  // The network is switched off before the load is asked for.
  f.application().SetInternetReachable(false);
  Answers answers;
  LoadInto(f.simulatedAds(), AdKind::kRewarded, answers);
  f.RunFor(1);
  EXPECT_FALSE(answers.ad);
  ASSERT_TRUE(answers.error);
}

// The card covers the scene: a button under it is not pressed; it closes by itself when its
// countdown ends, granting a rewarded ad's reward, or early by its close control, granting none.
TEST(SimulatedAds, TheCardBlocksTheSceneAndRewardsOnlyAWholeView) {
  for (bool closeEarly : {false, true}) {
    SCOPED_TRACE(closeEarly);
    kit::Fixture f;
    auto& ads = f.simulatedAds();
    int clicks = 0;
    auto& below = f.Object("Below").Picture("x", {400, 400}).object();
    below.AddComponent<engine::Button>().onClick.AddListener([&clicks] { ++clicks; });
    Answers answers;
    // The load is rewarded because only that kind has a reward to withhold from a view cut short.
    LoadInto(ads, AdKind::kRewarded, answers);
    f.RunFor(1);
    ASSERT_TRUE(answers.ad && answers.ad->CanShowAd());
    answers.ad->Show([&answers](const engine::AdReward&) { ++answers.rewards; });
    f.Frame();
    EXPECT_TRUE(ads.cardShown());
    // An ad that is on the screen cannot be shown a second time.
    EXPECT_FALSE(answers.ad->CanShowAd());
    f.Tap(below);
    EXPECT_EQ(clicks, 0);
    if (closeEarly) {
      f.Tap(*f.engine().Find("SimulatedAdCanvas/AdCard/AdClose"));
    } else {
      // The extra 0.1 seconds takes the clock past the end of the countdown.
      f.RunFor(ads.options().cardSeconds + 0.1);
    }
    EXPECT_FALSE(ads.cardShown());
    EXPECT_EQ(answers.rewards, closeEarly ? 0 : 1);
    // Either way of closing reports exactly once, even when no reward was granted.
    EXPECT_EQ(answers.closes, 1);
  }
}

TEST(SimulatedAds, TheCardSurvivesASceneLoad) {
  kit::Fixture::Options options;
  options.extraScenes = {"Other"};
  kit::Fixture f(options);
  Answers answers;
  LoadInto(f.simulatedAds(), AdKind::kInterstitial, answers);
  f.RunFor(1);
  answers.ad->Show();
  f.engine().LoadScene("Other");
  // The scene change needs frames to take effect; the card is looked for only after them.
  f.Frames(2);
  EXPECT_TRUE(f.simulatedAds().cardShown());
  // The countdown goes on in the new scene, and its end still reaches the handler attached in the
  // old one.
  f.RunFor(6);
  EXPECT_EQ(answers.closes, 1);
}

TEST(SimulatedAds, ThePlacementsOfTheSecondNetworkLoadShowAndComplete) {
  kit::Fixture f;
  auto& ads = f.simulatedAds();
  std::vector<std::string> heard;
  engine::AdNetworkListener listener;
  listener.initializationComplete = [&] { heard.push_back("init"); };
  listener.loaded = [&](const std::string& p) { heard.push_back("loaded " + p); };
  listener.showFailed = [&](const std::string& p, const std::string&, const std::string&) {
    heard.push_back("failed " + p);
  };
  listener.showStarted = [&](const std::string& p) { heard.push_back("started " + p); };
  listener.showComplete = [&](const std::string& p, engine::ShowCompletionState state) {
    heard.push_back("complete " + p +
                    (state == engine::ShowCompletionState::kCompleted ? "" : " skipped"));
  };
  ads.Initialize("game", true, Flags(), listener);
  // This refusal is heard before "init", so it heads the expected list.
  ads.Show("Rewarded", Flags());  // not loaded yet
  f.RunFor(1);
  ads.Load("Rewarded", Flags());
  f.RunFor(1);
  ads.Show("Rewarded", Flags());
  // The card must run its full time for the completion to be reported without "skipped".
  f.RunFor(ads.options().cardSeconds + 0.2);
  EXPECT_EQ(heard, (std::vector<std::string>{"failed Rewarded", "init", "loaded Rewarded",
                                             "started Rewarded", "complete Rewarded"}));
}

TEST(SimulatedAds, TheConsentFormShowsOnlyWhenAskedAndGivesConsentWhenClosed) {
  kit::Fixture f;
  auto& ads = f.simulatedAds();
  EXPECT_EQ(ads.consentStatus(), engine::ConsentStatus::kNotRequired);
  // The status is set before the form is loaded, standing for a player who still has to be asked.
  ads.options().consentStatus = engine::ConsentStatus::kRequired;
  std::shared_ptr<engine::ConsentForm> form;
  ads.LoadForm([&](std::shared_ptr<engine::ConsentForm> loaded,
                   std::optional<engine::ConsentError>) { form = std::move(loaded); });
  f.RunFor(1);
  ASSERT_TRUE(form);
  int dismissed = 0;
  // An error adds 10 and a proper dismissal adds 1, so a total of 1 means one dismissal without an
  // error; two would give 2.
  form->Show([&](std::optional<engine::ConsentError> error) { dismissed += error ? 10 : 1; });
  // Unlike an ad's card, this one has no countdown that closes it, so it must still be there after
  // 20 seconds.
  f.RunFor(20);
  EXPECT_TRUE(ads.cardShown()) << "the form waits for its grown-up";
  f.Tap(*f.engine().Find("SimulatedAdCanvas/AdCard/AdClose"));
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(ads.consentStatus(), engine::ConsentStatus::kObtained);
}

}  // namespace

namespace {

class Listener : public engine::Behaviour<Listener> {
 public:
  void Heard(const std::string& placement, int times) {
    // Entries are appended, so a second delivery would lengthen the string instead of hiding
    // behind the first.
    heard += placement + std::to_string(times);
  }
  std::string heard;
};

// A service's answer carries arguments of its own; once the component it was bound to has gone,
// the answer reaches nothing.
TEST(WeakCallback, PassesTheAnswersArgumentsAndDropsThemOnceTheComponentHasGone) {
  kit::Fixture f;
  auto& listener = f.Object("Listener").Add<Listener>();
  std::function<void(const std::string&, int)> answer =
      engine::WeakCallback(listener, &Listener::Heard);
  answer("Rewarded", 2);
  EXPECT_EQ(listener.heard, "Rewarded2");
  // The frame lets the destruction finish. From then on the listener reference must not be used,
  // which is why the last call is checked by making it and not by reading what was heard.
  f.engine().Destroy(listener.gameObject());
  f.Frame();
  answer("Rewarded", 3);  // nothing to reach; the sanitizer build catches a dangling call
}

}  // namespace
