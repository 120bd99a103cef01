#pragma once

#include <memory>
#include <optional>

#include "platform/ad_services/consent_information.h"
#include "platform/objects/component.h"

// Asks the consent component, once, whether the player's grown-up must give consent for ads, and
// shows its form for as long as consent is still required. It shows nothing of its own and does
// not hold up the ads, which start by themselves.
class GDPR_Manager : public engine::Behaviour<GDPR_Manager> {
 public:
  std::shared_ptr<engine::ConsentForm> _consentForm;

  void Start() override;

 private:
  void OnConsentInfoUpdated(std::optional<engine::ConsentError> error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> consentForm,
                         std::optional<engine::ConsentError> error);
  void OnShowForm(std::optional<engine::ConsentError> error);
  engine::ConsentInformation* consent() const;
};
