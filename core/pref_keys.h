#pragma once

#include <string>
#include <string_view>

// Every saved-preference key of the game, in one place. All values are integers; a key that was
// never written reads as its default (200 for the cash key, 0 for the rest).
namespace prefs {

inline constexpr std::string_view kAvailableDollars = "available_dollars";
inline constexpr int kStartingDollars = 200;
inline constexpr std::string_view kMusicValue = "music_value";       // 1: music switched off
inline constexpr std::string_view kSoundValue = "sound_value";       // 1: sound switched off
inline constexpr std::string_view kPrivacyPolicy = "PrivacyPolicy";  // 1: policy accepted
inline constexpr std::string_view kLevel = "Level";                  // appended to "LevelComplete "
inline constexpr std::string_view kTutCount = "tutCount";            // shop-scene starts
inline constexpr std::string_view kShopTut1 = "shopTut_1";           // shop tutorial step 0-4
inline constexpr std::string_view kGridHandInd = "gridhandInd";      // 1: slice hint done
inline constexpr std::string_view kOneTimes = "OneTimes";            // 1: cake hint dismissed
inline constexpr std::string_view kIsSkippable = "isSkippable";      // 1: mixing seen once
inline constexpr std::string_view kLevelNumberPrefix = "LevelNumber";

// "LevelNumber" directly followed by the cake index in decimal digits: LevelNumber3.
inline std::string LevelNumber(int cakeIndex) {
  return std::string(kLevelNumberPrefix) + std::to_string(cakeIndex);
}

}  // namespace prefs
