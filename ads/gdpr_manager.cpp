/*
 * Runs the consent exchange as a chain of callbacks: Start asks for an update, its answer loads a
 * form if one is available, and the loaded form is shown if consent is required. When Show reports
 * back without an error, another form is loaded, so the chain repeats until the status is no
 * longer kRequired. An error reported to a callback is logged and ends the chain.
 */
#include "ads/gdpr_manager.h"

#include "ads/ad_settings.h"
#include "platform/engine.h"
#include "platform/objects/weak_call.h"

// Looked up afresh by each step and null without mobileAds, so callers must check it.
engine::ConsentInformation* GDPR_Manager::consent() const {
  auto* ads = engine().ads().mobileAds;
  return ads ? &ads->consent() : nullptr;
}

void GDPR_Manager::Start() {
  auto* information = consent();
  if (!information) return;
  engine::ConsentRequestParameters request;
  request.tagForUnderAgeOfConsent = ad_settings::kConsentTagUnderAgeOfConsent;
  request.debugGeography = ad_settings::kConsentDebugGeographyEea
                               ? engine::DebugGeography::kEea
                               : engine::DebugGeography::kDisabled;
  information->Update(request, engine::WeakCallback(*this, &GDPR_Manager::OnConsentInfoUpdated));
}

void GDPR_Manager::OnConsentInfoUpdated(std::optional<engine::ConsentError> error) {
  if (error) {
    engine().log().Error(error->message);
    return;
  }
  auto* information = consent();
  if (information && information->IsConsentFormAvailable()) LoadConsentForm();
}

void GDPR_Manager::LoadConsentForm() {
  if (auto* information = consent())
    information->LoadForm(engine::WeakCallback(*this, &GDPR_Manager::OnLoadConsentForm));
}

void GDPR_Manager::OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> consentForm,
                                     std::optional<engine::ConsentError> error) {
  if (error) {
    engine().log().Error(error->message);
    return;
  }
  _consentForm = std::move(consentForm);
  auto* information = consent();
  // A form that loads once consent is no longer required is kept but not shown, which ends the
  // loop.
  if (_consentForm && information &&
      information->consentStatus() == engine::ConsentStatus::kRequired)
    _consentForm->Show(engine::WeakCallback(*this, &GDPR_Manager::OnShowForm));
}

void GDPR_Manager::OnShowForm(std::optional<engine::ConsentError> error) {
  if (error) {
    engine().log().Error(error->message);
    return;
  }
  LoadConsentForm();
}
