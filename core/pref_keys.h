#pragma once

#include <climits>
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

// What each key may hold, as the game writes it. A key is the entry's name, or, for a numbered
// entry, the name followed by an optional blank and decimal digits ("LevelNumber3", "Level 2").
// The random-input mode of the simulator checks every saved key against this table.
struct KeyDomain {
  std::string_view key;
  int min;
  int max;
  bool numbered;
};

inline constexpr KeyDomain kKeyDomains[] = {
    {kAvailableDollars, 0, INT_MAX, false},  // the shop never lets the cash go below 0
    {kMusicValue, 0, 1, false},
    {kSoundValue, 0, 1, false},
    {kPrivacyPolicy, 0, 1, false},
    {kLevel, 0, INT_MAX, true},  // the level count, read into the "LevelComplete N" event
    {"LevelComplete", 0, INT_MAX, true},
    {kTutCount, 0, INT_MAX, false},  // saturating count of shop-scene starts
    {kShopTut1, 0, 4, false},
    {kGridHandInd, 0, 1, false},
    {kOneTimes, 0, 1, false},
    {kIsSkippable, 0, 1, false},
    {kLevelNumberPrefix, 0, 1, true},  // 1: that cake has been made
};

}  // namespace prefs
