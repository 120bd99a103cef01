/*
 * Remembers the acceptance as a stored 1 and moves on to the splash.
 */
#include "frontend/consent/privacy_visit.h"

#include "core/gate/parents_gate.h"
#include "core/pref_keys.h"
#include "platform/engine.h"

namespace {
constexpr int kSplashBuildPosition = 1;
}

void PrivacyVisit::Start() {
  if (engine().preferences().GetInt(prefs::kPrivacyPolicy) == 1) {
    gameObject().SetActive(false);
    engine().LoadScene(kSplashBuildPosition);
  }
}

void PrivacyVisit::VisitLink() {
  gate::OpenPage(engine(), privacyPolicyUrl);
}

void PrivacyVisit::PrivacyAccept() {
  // Stored before the scene changes, so that Start finds the 1 at the next launch and skips the
  // question.
  engine().preferences().SetInt(prefs::kPrivacyPolicy, 1);
  engine().LoadScene(kSplashBuildPosition);
}

void PrivacyPolicy_Velkamp::OnEnable() {
  if (Set_01) Set_01->SetActive(true);
  if (Set_02) Set_02->SetActive(false);
}
