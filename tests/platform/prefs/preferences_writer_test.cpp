#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/prefs/preferences_writer.h"

namespace {

// What a writer saved, in order, as its thread handed it over.
struct Saved {
  std::mutex mutex;
  std::vector<engine::PreferenceValues> sets;
  bool fail = false;

  engine::PreferencesWriter::Save Saver() {
    return [this](const engine::PreferenceValues& values, std::string* error) {
      std::lock_guard lock(mutex);
      if (fail) {
        *error = "the disk is full";
        return false;
      }
      sets.push_back(values);
      return true;
    };
  }
  engine::PreferenceValues Last() {
    std::lock_guard lock(mutex);
    return sets.empty() ? engine::PreferenceValues{} : sets.back();
  }
};

// A writer that goes away with a save still handed over saves it first: the last change of a
// run is never lost, whether or not the host flushed.
TEST(PreferencesWriter, GoingAwayItSavesWhatWasLastHandedOver) {
  Saved saved;
  {
    engine::PreferencesWriter writer(saved.Saver());
    writer.Submit({{"coins", 1}}, "coins");
    writer.Submit({{"coins", 2}}, "coins");
    writer.Submit({{"coins", 3}, {"music", 0}}, "music");
  }
  EXPECT_EQ(saved.Last(), (engine::PreferenceValues{{"coins", 3}, {"music", 0}}));
}

TEST(PreferencesWriter, FlushWaitsForTheLatestValuesAndAFailedSaveIsReportedWithItsKeys) {
  Saved saved;
  engine::PreferencesWriter writer(saved.Saver());
  writer.Submit({{"coins", 5}}, "coins");
  writer.Flush();
  EXPECT_EQ(saved.Last(), (engine::PreferenceValues{{"coins", 5}}));
  EXPECT_TRUE(writer.TakeFailures().empty());

  {
    std::lock_guard lock(saved.mutex);
    saved.fail = true;
  }
  writer.Submit({{"coins", 6}}, "coins");
  writer.Flush();
  const auto failures = writer.TakeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].error, "the disk is full");
  EXPECT_EQ(failures[0].keys, std::vector<std::string>{"coins"});
  EXPECT_TRUE(writer.TakeFailures().empty()) << "each failure is told once";
}

}  // namespace
