#include "platform/prefs/text_slot_preferences.h"

#include <gtest/gtest.h>

#include "tests/platform/scratch.h"

namespace engine {
namespace {

using test_support::CapturedLog;

// A slot in memory that can be told to refuse writes or set-asides, as a full or switched-off
// browser storage does, to call what it holds damaged, and to belong to another copy.
class MemorySlot : public TextSlot {
 public:
  Contents Read(std::string* value, std::string* problem) override {
    if (!text) return Contents::kNothing;
    if (damage) {
      *problem = *damage;
      return Contents::kDamaged;
    }
    *value = *text;
    return Contents::kText;
  }
  bool Write(std::string_view value, std::string* error) override {
    ++writes;
    if (refuseWrites) {
      *error = "storage is full";
      return false;
    }
    text = std::string(value);
    damage.reset();
    return true;
  }
  std::optional<std::string> SetAside(std::string* error) override {
    if (refuseSetAside) {
      *error = "storage is full";
      return std::nullopt;
    }
    asides.push_back(*text);
    return "aside." + std::to_string(asides.size());
  }
  Claim ClaimSaving(std::string* detail) override {
    if (claim == Claim::kUnguarded) *detail = "no locks here";
    return claim;
  }
  std::string Describe() const override { return "the test slot"; }

  std::optional<std::string> text;
  std::optional<std::string> damage;
  std::vector<std::string> asides;
  bool refuseWrites = false;
  bool refuseSetAside = false;
  Claim claim = Claim::kOwned;
  int writes = 0;
};

TEST(TextSlotPreferences, EverySaveIsWrittenAtOnceAndReadBackByTheNextStore) {
  MemorySlot slot;
  CapturedLog log;
  {
    TextSlotPreferences prefs(slot, log.log);
    EXPECT_TRUE(prefs.All().empty());
    prefs.SetInt("available_dollars", 120);
    // Nothing is flushed in between, so the text must have reached the slot within SetInt.
    EXPECT_EQ(slot.text, "{\n  \"available_dollars\": 120\n}\n");
    prefs.SetInt("LevelComplete 3", 1);
  }
  TextSlotPreferences again(slot, log.log);
  EXPECT_EQ(again.GetInt("available_dollars"), 120);
  EXPECT_EQ(again.GetInt("LevelComplete 3"), 1);
  EXPECT_TRUE(log.errors.empty());
}

TEST(TextSlotPreferences, ADamagedTextIsKeptAsideAndTheGameStartsFromDefaults) {
  MemorySlot slot;
  slot.text = "{\"available_dollars\": 12";
  CapturedLog log;
  TextSlotPreferences prefs(slot, log.log);
  EXPECT_TRUE(prefs.All().empty());
  ASSERT_EQ(slot.asides, std::vector<std::string>{"{\"available_dollars\": 12"});
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("kept them as aside.1"), std::string::npos) << log.errors[0];
  // With the damaged text put aside the slot may be written again, and a new store finds the
  // value.
  prefs.SetInt("music_value", 1);
  EXPECT_EQ(TextSlotPreferences(slot, log.log).GetInt("music_value"), 1);
}

TEST(TextSlotPreferences, WhatCannotBeSavedIsKeptInMemoryAndNothingDamagedIsOverwritten) {
  MemorySlot full;
  full.refuseWrites = true;
  CapturedLog log;
  TextSlotPreferences prefs(full, log.log);
  prefs.SetInt("available_dollars", 50);
  EXPECT_EQ(prefs.GetInt("available_dollars"), 50);
  EXPECT_FALSE(full.text);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("storage is full"), std::string::npos) << log.errors[0];

  MemorySlot damaged;
  damaged.text = "not json";
  // Writes are still allowed here, so it is the store itself that must hold back: the slot has the
  // only copy of the damaged text, and a save would destroy it.
  damaged.refuseSetAside = true;
  CapturedLog log2;
  TextSlotPreferences blocked(damaged, log2.log);
  blocked.SetInt("available_dollars", 50);
  EXPECT_EQ(blocked.GetInt("available_dollars"), 50);
  EXPECT_EQ(damaged.text, "not json");
  EXPECT_EQ(log2.errors.size(), 2u);
}

// What the slot cannot hand over as text (in a browser: a lone UTF-16 surrogate, which would
// reach the game as another key) is kept aside as it is, never read.
TEST(TextSlotPreferences, ATextTheSlotCallsDamagedIsKeptAsideUnreadAndSavingGoesOn) {
  MemorySlot slot;
  slot.text = "{\"available_dollars\": 900, \"PrivacyPolicy\": 1}";
  slot.damage = "it holds half of a UTF-16 surrogate pair, alone, at character 3";
  CapturedLog log;
  TextSlotPreferences prefs(slot, log.log);
  EXPECT_TRUE(prefs.All().empty()) << "not one value of it is read";
  ASSERT_EQ(slot.asides, std::vector<std::string>{*slot.text});
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("damaged (it holds half of a UTF-16 surrogate pair"),
            std::string::npos)
      << log.errors[0];
  prefs.SetInt("music_value", 1);
  EXPECT_EQ(slot.text, "{\n  \"music_value\": 1\n}\n");
}

// The tabs of one browser share the slot: only the copy that owns it saves. Another reads what is
// saved, says so once, plays on in memory, and leaves a damaged text to the owner.
TEST(TextSlotPreferences, ACopyThatDoesNotOwnTheSlotReadsItAndSavesNothing) {
  const std::string saved = "{\"available_dollars\": 340, \"sound_value\": 1}";
  MemorySlot slot;
  slot.text = saved;
  slot.claim = TextSlot::Claim::kHeldElsewhere;
  CapturedLog log;
  TextSlotPreferences second(slot, log.log);
  EXPECT_TRUE(second.readOnly());
  EXPECT_EQ(second.GetInt("available_dollars"), 340);
  EXPECT_EQ(second.GetInt("sound_value"), 1);
  ASSERT_EQ(log.infos.size(), 1u);
  EXPECT_NE(log.infos[0].find("in use by another copy of the game"), std::string::npos)
      << log.infos[0];
  second.SetInt("music_value", 1);
  second.SetInt("available_dollars", 10);
  EXPECT_EQ(second.GetInt("available_dollars"), 10) << "it plays on";
  EXPECT_EQ(slot.writes, 0);
  EXPECT_EQ(slot.text, saved);
  EXPECT_TRUE(log.errors.empty());

  for (const bool damaged : {false, true}) {
    MemorySlot broken;
    broken.text = "{\"available_dollars\": ";
    if (damaged) broken.damage = "a lone surrogate";
    broken.claim = TextSlot::Claim::kHeldElsewhere;
    CapturedLog brokenLog;
    TextSlotPreferences reader(broken, brokenLog.log);
    EXPECT_TRUE(reader.All().empty());
    EXPECT_TRUE(broken.asides.empty()) << "the owner deals with it";
    ASSERT_EQ(brokenLog.errors.size(), 1u);
    EXPECT_NE(brokenLog.errors[0].find("leaves them as they are"), std::string::npos);
  }
}

// Where the slot cannot tell who owns it, the copy saves as the only one would, and says what it
// risks.
TEST(TextSlotPreferences, ASlotThatCannotBeClaimedIsSavedIntoWithAnErrorLine) {
  MemorySlot slot;
  slot.claim = TextSlot::Claim::kUnguarded;
  CapturedLog log;
  TextSlotPreferences prefs(slot, log.log);
  EXPECT_FALSE(prefs.readOnly());
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("without a lock (no locks here)"), std::string::npos)
      << log.errors[0];
  prefs.SetInt("available_dollars", 215);
  EXPECT_EQ(slot.text, "{\n  \"available_dollars\": 215\n}\n");
}

}  // namespace
}  // namespace engine
