#pragma once

#include <string_view>

#include "platform/ad_services/ad_request.h"

// The publisher's ad account values and the audience every ad request declares, in one place.
// Scene builders copy the ids into ADMobID; the facade builds every request from the flags. These
// are what a publisher reviews before a release (docs/ads.md).
namespace ad_settings {

// The players are small children: every request says so, and asks for the mildest ads.
inline constexpr bool kChildDirected = true;
inline constexpr bool kUnderAgeOfConsent = true;
inline constexpr std::string_view kMaxAdContentRating = "G";
inline constexpr bool kPersonalizedAds = false;

// The consent component is asked about the player with these.
inline constexpr bool kConsentTagUnderAgeOfConsent = false;
inline constexpr bool kConsentDebugGeographyEea = true;

// Test ads until the publisher's own ids are in and this is switched off.
inline constexpr bool kEnableTestModeAds = true;

struct IdSet {
  std::string_view gameId;
  std::string_view networkInterstitial;
  std::string_view networkRewarded;
  std::string_view interstitial;
  std::string_view rewardedVideo;
  std::string_view rewardedInterstitial;
};

// The second network runs its test mode on the same placements, so both sets name them alike.
inline constexpr IdSet kProductionIds{"tiny-kitchen-game",
                                      "KitchenInterstitial",
                                      "KitchenRewarded",
                                      "tiny-kitchen/interstitial",
                                      "tiny-kitchen/rewarded-video",
                                      "tiny-kitchen/rewarded-interstitial"};
inline constexpr IdSet kTestIds{"tiny-kitchen-game",   "KitchenInterstitial",
                                "KitchenRewarded",     "test/interstitial",
                                "test/rewarded-video", "test/rewarded-interstitial"};

inline engine::AdRequest ChildrenRequest() {
  return {kChildDirected, kUnderAgeOfConsent, std::string(kMaxAdContentRating), kPersonalizedAds};
}

}  // namespace ad_settings
