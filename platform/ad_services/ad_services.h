#pragma once

#include "platform/ad_services/consent_information.h"
#include "platform/ad_services/mobile_ads.h"
#include "platform/ad_services/second_ad_network.h"

namespace engine {

// The ad services a host lends the engine; either may be missing (a host without ads), and the
// game then shows none.
struct AdServices {
  MobileAds* mobileAds = nullptr;
  SecondAdNetwork* network = nullptr;
};

}  // namespace engine
