// Ads dialogs that lie over whatever scene is up: a child closes them and plays on.

#include <string>

#include "ads/ads_names.h"
#include "app/sim/autoplay/player.h"

namespace sim::autoplay {

bool CloseAdsDialogs(Player& player) {
  // Made once: the child looks for it before every frame.
  static const std::string close = std::string(ads_names::kManager) + "/AdsCanvas/" +
                                   ads_names::kReminderNoInternet + "/Card/CloseButton";
  return player.TapAgain(close);
}

}  // namespace sim::autoplay
