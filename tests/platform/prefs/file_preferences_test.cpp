/*
 * Exercises the preference store against real files in a scratch directory, with a captured log
 * standing by to show what was reported. The tests write or damage prefs.json, open a store on the
 * directory, and then compare the values in memory with what is on disk. Saving happens off the
 * caller's thread, so a test that needs the outcome of a save while the store is still open calls
 * Flush first.
 */
#include "platform/prefs/file_preferences.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/platform/scratch.h"

namespace engine {
namespace {

using test_support::CapturedLog;
using test_support::FileNamesIn;
using test_support::ReadFile;
using test_support::ScratchDirectory;
using test_support::WriteFile;

// Substring search over the captured lines, so tests can pin the telling part of a message without
// fixing its full wording.
bool Mentions(const std::vector<std::string>& lines, std::string_view text) {
  for (const auto& line : lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

class FilePreferencesTest : public ::testing::Test {
 protected:
  // Reports a failed open through EXPECT, which does not stop the test, so a caller would still
  // receive the null pointer.
  std::unique_ptr<FilePreferences> Open() {
    std::string error;
    auto prefs = FilePreferences::Open(dir_.path(), log_.log, &error);
    EXPECT_TRUE(prefs) << error;
    return prefs;
  }
  std::filesystem::path File() const { return dir_.path() / "prefs.json"; }

  ScratchDirectory dir_;
  CapturedLog log_;
};

TEST_F(FilePreferencesTest, SavedValuesSurviveARestartAndNoTemporaryFileRemains) {
  // Covers the integer limits and keys that need escaping or lie outside ASCII. The order matters,
  // because the list is later compared directly with All().
  const std::vector<std::pair<std::string, int>> saved = {
      {"", 5},
      {"LevelComplete 3", 1},
      {"Volume", INT_MIN},
      {"cr\u00e8me \U0001F370 \u4e2d", 42},
      {"quote \" and backslash \\", INT_MAX},
      {"tab\tnewline\n", -7},
  };
  {
    // The inner scope destroys the first store before the second opens. There is no Flush here, so
    // the values must have reached the disk by the time the store is gone.
    auto prefs = Open();
    EXPECT_TRUE(prefs->All().empty());
    EXPECT_EQ(prefs->GetInt("Volume", 80), 80);
    // Overwritten by INT_MIN in the loop below, so the reopened store must show the later value
    // and a single entry for the key.
    prefs->SetInt("Volume", 3);
    for (const auto& [key, value] : saved)
      prefs->SetInt(key, value);
  }
  auto reopened = Open();
  EXPECT_EQ(reopened->All(), saved);  // already in key order
  EXPECT_TRUE(reopened->HasKey("LevelComplete 3"));
  EXPECT_FALSE(reopened->HasKey("LevelComplete 4"));
  // The owner's lock file stays; no temporary file does.
  EXPECT_EQ(FileNamesIn(dir_.path()), (std::vector<std::string>{"prefs.json", "prefs.lock"}));
  EXPECT_TRUE(log_.errors.empty());
}

TEST(FilePreferencesSetAsideTest, DamagedFileIsSetAsideLoggedAndDefaultsApply) {
  // Two files fail to parse and two are valid JSON with unusable values: 0.5 is no integer, and
  // 4294967296 is 2^32, beyond an int's maximum of 2147483647.
  const struct {
    std::string_view contents;
    std::string_view problem;
  } cases[] = {
      {"not json at all", "is corrupt"},
      {"{\"LevelComplete 1\": 1,\n  \"LevelCo", "truncated"},
      {R"({"Volume": 0.5})", "not an integer"},
      {R"({"Volume": 4294967296})", "out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    ScratchDirectory dir;
    CapturedLog log;
    WriteFile(dir.path() / "prefs.json", c.contents);
    std::string error;
    auto prefs = FilePreferences::Open(dir.path(), log.log, &error);
    ASSERT_TRUE(prefs) << error;

    // Damage discards the whole file, not just the bad entry: the truncated case holds a complete
    // "LevelComplete 1" pair, yet nothing is loaded from it.
    EXPECT_TRUE(prefs->All().empty());
    EXPECT_EQ(prefs->GetInt("Volume", 80), 80);
    EXPECT_EQ(ReadFile(dir.path() / "prefs.json.corrupt"), c.contents);
    // With exactly one error logged, the path and the problem checked next must both stand in that
    // same line.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(Mentions(log.errors, (dir.path() / "prefs.json").string()));
    EXPECT_TRUE(Mentions(log.errors, c.problem)) << log.errors[0];

    // The store is usable at once and writes a sound file again.
    prefs->SetInt("Volume", 2);
    // The store stays open while a second one reads the file, so the pending save has to be
    // finished first.
    prefs->Flush();
    CapturedLog again;
    EXPECT_EQ(FilePreferences(dir.path(), again.log).GetInt("Volume"), 2);
    EXPECT_TRUE(again.errors.empty());
  }
}

TEST_F(FilePreferencesTest, EarlierSetAsideFilesAreNeverOverwritten) {
  const std::string_view damaged[] = {"first {", "second [", "third \""};
  for (std::string_view contents : damaged) {
    WriteFile(File(), contents);
    // The temporary store is gone at the end of this statement, before the next round puts another
    // damaged file in place.
    EXPECT_TRUE(Open()->All().empty());
  }
  EXPECT_EQ(ReadFile(dir_.path() / "prefs.json.corrupt"), damaged[0]);
  EXPECT_EQ(ReadFile(dir_.path() / "prefs.json.corrupt.1"), damaged[1]);
  EXPECT_EQ(ReadFile(dir_.path() / "prefs.json.corrupt.2"), damaged[2]);
  EXPECT_EQ(log_.errors.size(), 3u);
}

TEST_F(FilePreferencesTest, DamagedFileThatCannotBeMovedAsideIsNeverOverwritten) {
  // Every set-aside name taken: the damaged file has nowhere to go.
  WriteFile(dir_.path() / "prefs.json.corrupt", "");
  // Together with the unnumbered name this occupies 1000 names, up to suffix 999.
  for (int n = 1; n < 1000; ++n) {
    WriteFile(dir_.path() / ("prefs.json.corrupt." + std::to_string(n)), "");
  }
  WriteFile(File(), "{\"LevelComplete 1\": 1,");
  auto prefs = Open();
  prefs->SetInt("Volume", 3);
  // The session goes on working from memory even though the file on disk must keep its damaged
  // contents.
  EXPECT_EQ(prefs->GetInt("Volume"), 3);
  EXPECT_EQ(ReadFile(File()), "{\"LevelComplete 1\": 1,");
  EXPECT_TRUE(Mentions(log_.errors, "will not be saved"));
  EXPECT_TRUE(Mentions(log_.errors, "kept in memory only"));
}

TEST_F(FilePreferencesTest, UnreadableFileIsSetAside) {
  // A directory in the file's place cannot be read, whoever runs the test.
  std::filesystem::create_directory(File());
  auto prefs = Open();
  EXPECT_TRUE(prefs->All().empty());
  EXPECT_TRUE(std::filesystem::is_directory(dir_.path() / "prefs.json.corrupt"));
  EXPECT_TRUE(Mentions(log_.errors, "cannot be read"));
  prefs->SetInt("Volume", 1);
  prefs->Flush();
  // Moving the directory away freed the name, so the save can create an ordinary file there.
  EXPECT_TRUE(std::filesystem::is_regular_file(File()));
}

TEST(FilePreferencesOpenTest, UnusableDirectoryFailsWithAOneLineMessage) {
  ScratchDirectory dir;
  CapturedLog log;
  WriteFile(dir.path() / "plain-file", "x");
  // Under a regular file: no permission bits involved, so this holds when tests run as root.
  for (const std::filesystem::path& target :
       {dir.path() / "plain-file" / "prefs", dir.path() / "plain-file", std::filesystem::path()}) {
    std::string error;
    EXPECT_EQ(FilePreferences::Open(target, log.log, &error), nullptr) << target;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
  }
}

TEST_F(FilePreferencesTest, FailedSaveIsLoggedAndTheValueKeptInMemory) {
  auto prefs = Open();
  // Takes the directory away from under an open store, so the next save has nowhere to write.
  std::filesystem::remove_all(dir_.path());
  prefs->SetInt("Volume", 4);
  EXPECT_EQ(prefs->GetInt("Volume"), 4);
  prefs->Flush();  // the save runs off the caller's thread; its failure is told here
  ASSERT_EQ(log_.errors.size(), 1u);
  EXPECT_TRUE(Mentions(log_.errors, "could not save preferences"));

  // Once the directory is back, the next save writes everything, including the earlier value.
  std::filesystem::create_directory(dir_.path());
  prefs->SetInt("Music", 1);
  prefs->Flush();
  // Volume was set only while saving was impossible. Finding it here shows that a save writes the
  // full set of values, not just the key that changed.
  EXPECT_EQ(Open()->All(), (std::vector<std::pair<std::string, int>>{{"Music", 1}, {"Volume", 4}}));
}

TEST_F(FilePreferencesTest, KeyThatIsNotUtf8IsRefused) {
  auto prefs = Open();
  // The byte 0xff never occurs in valid UTF-8. Unlike a value whose save fails, this one is not
  // kept in memory either.
  prefs->SetInt("bad \xff key", 1);
  EXPECT_FALSE(prefs->HasKey("bad \xff key"));
  EXPECT_TRUE(Mentions(log_.errors, "not valid UTF-8"));
}

}  // namespace
}  // namespace engine
