#pragma once

#include <string>
#include <vector>

// One set of the publisher's ad unit and placement ids; set on the scene from ad_settings.
struct ADMobID {
  std::string KorvoId;
  std::string Korvo_Interstitial_ID;
  std::string Korvo_RewardedVideo;
  std::string Intersitial;
  std::vector<std::string> SmallBanner_1;
  std::vector<std::string> SmallBanner_2;
  std::vector<std::string> MediumBanner;
  std::string RewardedVideo;
  std::string RewardedInt;
};
