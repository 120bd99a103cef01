#include "ads/interstitial_on_leaving.h"

#include "ads/show_ad.h"
#include "platform/objects/game_object.h"

void InterstitialOnLeaving::OnEnable() {
  auto* facade = gameObject().GetComponent<showAD>();
  if (!facade) return;
  facade->showInterstitial();
  // Offline, the ad's moment is the grown-ups' reminder to connect instead (it shows only then).
  facade->reminder();
}
