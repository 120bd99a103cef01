/*
 * Turns an ad request's flags and an ad kind into text; the simulated services put both into their
 * log notes and response info.
 */
#include "platform/ad_services/ad_request.h"

#include "platform/ad_services/mobile_ads.h"

namespace engine {

std::string Describe(const AdRequest& request) {
  return std::string("child-directed=") + (request.childDirected ? "1" : "0") +
         " under-age=" + (request.underAgeOfConsent ? "1" : "0") +
         " rating=" + request.maxAdContentRating +
         " personalised=" + (request.personalizedAds ? "1" : "0");
}

std::string_view NameOf(AdKind kind) {
  switch (kind) {
    case AdKind::kInterstitial:
      return "interstitial";
    case AdKind::kRewarded:
      return "rewarded";
    case AdKind::kRewardedInterstitial:
      return "rewarded interstitial";
  }
  // Reached only by a value outside the three enumerators.
  return "unknown";
}

}  // namespace engine
