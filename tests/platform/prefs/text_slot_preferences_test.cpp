/*
 * Checks a preferences store that keeps its whole text in a single slot, using a slot in memory
 * that can be made to fail. A second store built on the same slot plays the part of the next start
 * of the game. Failures are seen as error lines in the captured log, while the values stay
 * readable from the store.
 */
#include "platform/prefs/text_slot_preferences.h"

#include <gtest/gtest.h>

#include "tests/platform/scratch.h"

namespace engine {
namespace {

using test_support::CapturedLog;

// A slot in memory that can be told to refuse writes or set-asides, as a full or switched-off
// browser storage does.
class MemorySlot : public TextSlot {
 public:
  std::optional<std::string> Read() override { return text; }
  bool Write(std::string_view value, std::string* error) override {
    // A refused write leaves the earlier text in place.
    if (refuseWrites) {
      *error = "storage is full";
      return false;
    }
    text = std::string(value);
    return true;
  }
  std::optional<std::string> SetAside(std::string_view value, std::string* error) override {
    if (refuseSetAside) {
      *error = "storage is full";
      return std::nullopt;
    }
    asides.emplace_back(value);
    // The size is taken after the append, so the first name is "aside.1".
    return "aside." + std::to_string(asides.size());
  }
  std::string Describe() const override { return "the test slot"; }

  // Empty until something is written, which is not the same as holding an empty string.
  std::optional<std::string> text;
  std::vector<std::string> asides;
  bool refuseWrites = false;
  bool refuseSetAside = false;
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

}  // namespace
}  // namespace engine
