/*
 * Drives GDPR_Manager through a scripted consent service and checks which requests, form loads and
 * showings each answer leads to. The flow is a chain: building the scene sends an update request,
 * AnswerUpdate leads to a form load, AnswerFormLoad hands over the form, and dismissing a shown
 * form without an error loads another. The fake's status and availability are therefore set before
 * the answer that depends on them.
 */
#include "ads/gdpr_manager.h"

#include <gtest/gtest.h>

#include "ads/ad_settings.h"
#include "platform/ad_services/scripted_ads.h"
#include "tests/kit/fixture.h"

namespace {

struct ConsentFixture {
  ConsentFixture() : f(Options()) {}
  kit::Fixture::Options Options() {
    kit::Fixture::Options options;
    options.ads = fake->services();
    options.build = [](engine::Engine& e) {
      e.CreateObject("Consent").AddComponent<GDPR_Manager>();
    };
    return options;
  }
  // Declared before f because members are built in that order: Options() reads the fake's services
  // while f is being constructed. The fake also outlives the engine at teardown.
  std::unique_ptr<engine::ScriptedAds> fake = std::make_unique<engine::ScriptedAds>();
  kit::Fixture f;
};

TEST(GDPR_Manager, AsksOnceWithTheConsentRequest) {
  ConsentFixture t;
  ASSERT_EQ(t.fake->consentUpdates.size(), 1u);
  EXPECT_EQ(t.fake->consentUpdates[0].tagForUnderAgeOfConsent,
            ad_settings::kConsentTagUnderAgeOfConsent);
  EXPECT_EQ(t.fake->consentUpdates[0].debugGeography, engine::DebugGeography::kEea);
  EXPECT_TRUE(t.fake->consentUpdates[0].testDeviceHashedIds.empty());
  t.f.Frames(3);
  EXPECT_EQ(t.fake->consentUpdates.size(), 1u);
}

TEST(GDPR_Manager, NotRequiredLoadsTheFormButDoesNotShowIt) {
  ConsentFixture t;
  t.fake->status = engine::ConsentStatus::kNotRequired;
  t.fake->AnswerUpdate();
  ASSERT_EQ(t.fake->formLoads, 1);
  auto form = t.fake->AnswerFormLoad();
  EXPECT_EQ(form->shows, 0);
  EXPECT_EQ(t.f.engine().FindObjectOfType<GDPR_Manager>()->_consentForm, form);
}

TEST(GDPR_Manager, DismissedWhileStillRequiredShowsAFreshFormUntilConsentIsGiven) {
  ConsentFixture t;
  t.fake->status = engine::ConsentStatus::kRequired;
  t.fake->AnswerUpdate();
  auto first = t.fake->AnswerFormLoad();
  ASSERT_EQ(first->shows, 1);
  first->Dismiss();
  ASSERT_EQ(t.fake->formLoads, 2);
  auto second = t.fake->AnswerFormLoad();
  EXPECT_EQ(second->shows, 1);
  // Dismissal loads a form again even once consent is obtained, and the new status keeps that
  // third form from being shown.
  t.fake->status = engine::ConsentStatus::kObtained;
  second->Dismiss();
  auto third = t.fake->AnswerFormLoad();
  EXPECT_EQ(third->shows, 0);
}

TEST(GDPR_Manager, EveryErrorEndsTheFlowWithOnlyItsLine) {
  enum class Step { kUpdate, kLoad, kShow };
  for (Step step : {Step::kUpdate, Step::kLoad, Step::kShow}) {
    SCOPED_TRACE(static_cast<int>(step));
    // A fresh fixture makes formLoads start at zero for each step: an update error leaves it at 0,
    // a load or show error at 1, so no retry follows.
    ConsentFixture t;
    t.fake->status = engine::ConsentStatus::kRequired;
    const engine::ConsentError error{"consent says no"};
    if (step == Step::kUpdate) {
      t.fake->AnswerUpdate(error);
      EXPECT_EQ(t.fake->formLoads, 0);
    } else if (step == Step::kLoad) {
      t.fake->AnswerUpdate();
      t.fake->AnswerFormLoad(error);
      EXPECT_EQ(t.fake->formLoads, 1);
    } else {
      t.fake->AnswerUpdate();
      t.fake->AnswerFormLoad()->Dismiss(error);
      EXPECT_EQ(t.fake->formLoads, 1);
    }
    EXPECT_TRUE(t.f.Logged("error: consent says no"));
  }
}

TEST(GDPR_Manager, NoFormAvailableEndsTheFlow) {
  ConsentFixture t;
  t.fake->formAvailable = false;
  t.fake->AnswerUpdate();
  EXPECT_EQ(t.fake->formLoads, 0);
}

}  // namespace
