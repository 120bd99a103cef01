#include "ads/interstitial_on_leaving.h"

#include "ads/show_ad.h"
#include "platform/core/game_object.h"

void InterstitialOnLeaving::OnEnable() {
  if (auto* facade = gameObject().GetComponent<showAD>()) facade->showInterstitial();
}
