/*
 * Builds the consent scene in code: a canvas with the opening music, and one panel that carries
 * both the consent operations and the switch between two groups. The groups are children of that
 * panel: a welcome with the tick and the policy link, and a thank-you. Both buttons call the
 * PrivacyVisit on the panel, so the panel and its components have to exist before the buttons are
 * made. The parents' gate, the fade and the ads objects follow once the panel is complete.
 */
#include "frontend/consent/consent_layout.h"

#include "ads/ads_layout.h"
#include "core/flow/fade_screen.h"
#include "core/gate/parents_gate_layout.h"
#include "core/layout/press_answer.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "core/settings.h"
#include "core/sound/opening_music.h"
#include "frontend/consent/privacy_visit.h"

using layout::GameObject;

void BuildConsentScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "bg_consent");
  canvas.AddComponent<OpeningMusic>();

  GameObject& panel = kit.Picture(canvas, "PrivacyPanel", "panel_policy", {0, 40}, {1100, 700});
  auto& visit = panel.AddComponent<PrivacyVisit>();
  visit.privacyPolicyUrl = std::string(settings::kPrivacyPolicyUrl);
  auto& groups = panel.AddComponent<PrivacyPolicy_Velkamp>();

  GameObject& welcome = engine.CreateObject("Set_01", &panel);
  kit.Label(welcome, "Title", "Welcome to Tiny Kitchen!", {0, 230}, 72);
  kit.Label(welcome, "Message", "Grown-ups: please read our privacy policy", {0, 110}, 44,
            layout::kInk, {1000, 70});
  kit.Label(welcome, "Message2", "and tap the green tick to start cooking.", {0, 50}, 44,
            layout::kInk, {1000, 70});
  GameObject& accept = kit.Button(welcome, "AcceptButton", "btn_accept", {180, -170}, {320, 320},
                                  visit, &PrivacyVisit::PrivacyAccept);
  GameObject& policy = kit.Button(welcome, "PolicyLinkButton", "btn_link", {-220, -170}, {240, 240},
                                  visit, &PrivacyVisit::VisitLink);
  // Neither operation makes a sound of its own; both buttons click.
  layout::AnswerEachPress(accept, layout::Mode::kPizza);
  layout::AnswerEachPress(policy, layout::Mode::kPizza);
  GameObject& thanks = engine.CreateObject("Set_02", &panel);
  kit.Label(thanks, "Thanks", "Thank you!", {0, 0}, 80);
  // The panel's OnEnable shows Set_01 and hides Set_02, so this order makes the welcome the
  // opening page and keeps the thank-you out of sight.
  groups.Set_01 = welcome;
  groups.Set_02 = thanks;
  layout::AddParentsGate(kit);

  kit.Fade();
  ads_layout::AddAdsManager(kit);
  ads_layout::AddConsentCheck(kit);
}
