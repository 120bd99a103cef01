// Saved values outside what the game ever writes (a hand-edited file, an older build's fault)
// are put back to their defaults when the game first meets the store, each with an error line.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/pref_keys.h"
#include "platform/prefs/preferences.h"
#include "platform/ui/text.h"
#include "scenes/game_scenes.h"
#include "tests/kit/game_host.h"
#include "tests/platform/scratch.h"

namespace {

struct Case {
  const char* key;
  int saved;
  int loaded;
};

// Every key on each side of its bounds and on them; keys that are not the game's stay as saved.
const Case kCases[] = {
    {"available_dollars", INT_MIN, 200},
    {"available_dollars", -1, 200},
    {"available_dollars", 0, 0},
    {"available_dollars", INT_MAX, INT_MAX},
    {"music_value", -1, 0},
    {"music_value", 1, 1},
    {"music_value", 2, 0},
    {"sound_value", 0, 0},
    {"sound_value", 2, 0},
    {"PrivacyPolicy", 1, 1},
    {"PrivacyPolicy", 7, 0},
    {"Level", -1, 0},
    {"Level", INT_MAX, INT_MAX},
    {"LevelComplete 4", -1, 0},
    {"tutCount", -3, 0},
    {"tutCount", 0, 0},
    {"shopTut_1", 4, 4},
    {"shopTut_1", 5, 0},
    {"shopTut_1", -1, 0},
    {"gridhandInd", 2, 0},
    {"OneTimes", -1, 0},
    {"isSkippable", 1, 1},
    {"isSkippable", 2, 0},
    {"LevelNumber3", 2, 0},
    {"LevelNumber12", 1, 1},
    {"LevelNumber0", -1, 0},
    {"Volume", -5, -5},
    {"LevelNumberX", 9, 9},
};

TEST(SavedValues, EachValueOutsideItsKeysRangeIsPutBackToItsDefaultWithAnErrorLine) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.saved));
    engine::MemoryPreferences saved({{c.key, c.saved}, {"Level 2", 5}});
    engine::test_support::CapturedLog log;
    prefs::ReplaceValuesOutOfRange(saved, log.log);
    EXPECT_EQ(saved.GetInt(c.key), c.loaded);
    EXPECT_EQ(saved.GetInt("Level 2"), 5) << "a value in range is left alone";
    if (c.loaded == c.saved) {
      EXPECT_TRUE(log.errors.empty());
      continue;
    }
    ASSERT_EQ(log.errors.size(), 1u);
    const std::string& line = log.errors[0];
    for (const std::string& said : {std::string("\"") + c.key + "\"", std::to_string(c.saved),
                                    "set back to " + std::to_string(c.loaded)}) {
      EXPECT_NE(line.find(said), std::string::npos) << line;
    }
  }
}

// As a family would meet it: a negative balance saved by some older fault shows as the starting
// cash on the shop's counter, not as a number running off it, and the shop's tutorial, saved at a
// step it does not have, starts from its first.
TEST(SavedValues, TheGameStartsFromDefaultsForSavedValuesOutsideTheirRange) {
  kit::GameHost game(scenes::GameBuildList(),
                     {{"available_dollars", INT_MIN}, {"shopTut_1", 7}, {"PrivacyPolicy", 1}});
  game.Load("3GroceryShop");
  game.host().Frames(10);
  engine::Preferences& saved = game.host().preferences();
  EXPECT_EQ(saved.GetInt("available_dollars"), 200);
  EXPECT_EQ(saved.GetInt("shopTut_1"), 0);
  EXPECT_EQ(saved.GetInt("PrivacyPolicy"), 1);
  const engine::GameObject& amount = game.Require("CashAmount");
  ASSERT_NE(amount.GetComponent<engine::Text>(), nullptr);
  EXPECT_EQ(amount.GetComponent<engine::Text>()->text, "200");
  int told = 0;
  for (const std::string& line : game.errors())
    told += line.find("outside its range") != std::string::npos;
  EXPECT_EQ(told, 2);
}

}  // namespace
