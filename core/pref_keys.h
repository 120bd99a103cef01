#pragma once

#include <climits>
#include <string>
#include <string_view>

namespace engine {
class Log;
class Preferences;
}  // namespace engine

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

// What each key may hold, as the game writes it, and what a read gives while it is absent. A key
// is the entry's name, or, for a numbered entry, the name followed by an optional blank and
// decimal digits ("LevelNumber3", "Level 2"). Saved values are checked against this table when
// the game first meets a store (ReplaceValuesOutOfRange), and the random-input mode of the
// simulator checks every saved key against it.
struct KeyDomain {
  std::string_view key;
  int min;
  int max;
  bool numbered;
  int fallback = 0;
};

inline constexpr KeyDomain kKeyDomains[] = {
    // The shop never lets the cash go below 0.
    {kAvailableDollars, 0, INT_MAX, false, kStartingDollars},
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

// The table entry a saved key stands for, or null for a key that is not the game's; the longest
// name that fits wins, so that "LevelComplete3" is a "LevelComplete" and not a "Level".
const KeyDomain* DomainOf(std::string_view key);

// Puts every saved value of the game's that lies outside its key's domain back to the key's
// default, with one error line each: a hand-edited file or an older build's fault must not reach
// the scenes (a negative balance running off the shop's counter). Keys that are not the game's
// are left as they are.
void ReplaceValuesOutOfRange(engine::Preferences& saved, engine::Log& log);

}  // namespace prefs
