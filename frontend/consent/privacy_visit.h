#pragma once

#include <string>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

// The privacy-consent scene: asks once for acceptance of the privacy policy, then lets every
// later launch pass straight through to the splash.
class PrivacyVisit : public engine::Behaviour<PrivacyVisit> {
 public:
  // Scene data: the privacy-policy page that VisitLink opens.
  std::string privacyPolicyUrl;

  void Start() override;
  void VisitLink();
  void PrivacyAccept();
};

// The privacy-policy panel: whenever it is shown, its first group shows and the second hides.
class PrivacyPolicy_Velkamp : public engine::Behaviour<PrivacyPolicy_Velkamp> {
 public:
  engine::Ref<engine::GameObject> Set_01, Set_02;
  void OnEnable() override;
};
