/*
 * Runs a store of integer preferences against real files: saving and reopening, moving a damaged
 * file aside, refusing unusable folders and carrying on when nothing can be saved. The fixture
 * gives a test its own scratch directory and a log that collects error lines, which are checked by
 * fragments of their text. Saving happens off the caller's thread, so a test calls Flush or lets
 * the store end before it relies on newly saved contents.
 */
#include "platform/prefs/file_preferences.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>

#include "tests/platform/scratch.h"

namespace engine {
namespace {

using test_support::CapturedLog;
using test_support::FileNamesIn;
using test_support::ReadFile;
using test_support::ScratchDirectory;
using test_support::WriteFile;

// True when at least one line contains the text, so it says nothing about how many lines there
// are; tests that care check the size as well.
bool Mentions(const std::vector<std::string>& lines, std::string_view text) {
  for (const auto& line : lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

class FilePreferencesTest : public ::testing::Test {
 protected:
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so fit only
  // functions returning void.
  std::unique_ptr<FilePreferences> Open() {
    std::string error;
    auto prefs = FilePreferences::Open(dir_.path(), log_.log, &error);
    EXPECT_TRUE(prefs) << error;
    return prefs;
  }
  std::filesystem::path File() const { return dir_.path() / "prefs.json"; }

  // gtest builds a new fixture object for each test, so both start out empty. A store held in a
  // test body ends before these members do, so the log it was given is still there while it shuts
  // down.
  ScratchDirectory dir_;
  CapturedLog log_;
};

TEST_F(FilePreferencesTest, SavedValuesSurviveARestartAndNoTemporaryFileRemains) {
  // Listed in the byte order of the keys, which is how All returns them: the empty key first, then
  // capitals before small letters, as 'V' is 0x56 and 'c' is 0x63. The values include both ends of
  // the int range, and the keys hold characters that JSON must escape.
  const std::vector<std::pair<std::string, int>> saved = {
      {"", 5},
      {"LevelComplete 3", 1},
      {"Volume", INT_MIN},
      {"cr\u00e8me \U0001F370 \u4e2d", 42},
      {"quote \" and backslash \\", INT_MAX},
      {"tab\tnewline\n", -7},
  };
  {
    // There is no Flush in this block: the store ends with it, and by then everything must be on
    // disk. Volume is set twice, and the later value is the one that has to come back.
    auto prefs = Open();
    EXPECT_TRUE(prefs->All().empty());
    EXPECT_EQ(prefs->GetInt("Volume", 80), 80);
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
  // The second text is cut off after a complete entry, yet that entry is not kept either: one
  // fault drops the whole file. 4294967296 is 2 to the power 32, which would turn into 0 if it
  // were simply cut down to 32 bits.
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

    EXPECT_TRUE(prefs->All().empty());
    EXPECT_EQ(prefs->GetInt("Volume", 80), 80);
    EXPECT_EQ(ReadFile(dir.path() / "prefs.json.corrupt"), c.contents);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(Mentions(log.errors, (dir.path() / "prefs.json").string()));
    EXPECT_TRUE(Mentions(log.errors, c.problem)) << log.errors[0];

    // The store is usable at once and writes a sound file again.
    prefs->SetInt("Volume", 2);
    prefs->Flush();
    CapturedLog again;
    // A second store reads this while the first is still open, so the 2 must come from the file
    // and not from memory. Its own log shows that the rewritten file raises no complaint.
    EXPECT_EQ(FilePreferences(dir.path(), again.log).GetInt("Volume"), 2);
    EXPECT_TRUE(again.errors.empty());
  }
}

TEST_F(FilePreferencesTest, EarlierSetAsideFilesAreNeverOverwritten) {
  const std::string_view damaged[] = {"first {", "second [", "third \""};
  for (std::string_view contents : damaged) {
    WriteFile(File(), contents);
    // The store is a temporary that ends with this statement, so the next damaged text is written
    // with no store open. Each round finds one more name taken and moves on to the next: .corrupt,
    // .corrupt.1, .corrupt.2.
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
  // Together with the plain name this fills a thousand names, up to prefs.json.corrupt.999.
  for (int n = 1; n < 1000; ++n) {
    WriteFile(dir_.path() / ("prefs.json.corrupt." + std::to_string(n)), "");
  }
  WriteFile(File(), "{\"LevelComplete 1\": 1,");
  auto prefs = Open();
  prefs->SetInt("Volume", 3);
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
  // The directory was moved as a whole, which frees the name, so the save below can put a regular
  // file there.
  EXPECT_TRUE(std::filesystem::is_directory(dir_.path() / "prefs.json.corrupt"));
  EXPECT_TRUE(Mentions(log_.errors, "cannot be read"));
  prefs->SetInt("Volume", 1);
  prefs->Flush();
  EXPECT_TRUE(std::filesystem::is_regular_file(File()));
}

TEST(FilePreferencesOpenTest, UnusableDirectoryFailsWithAOneLineMessage) {
  ScratchDirectory dir;
  CapturedLog log;
  WriteFile(dir.path() / "plain-file", "x");
  // Under a regular file: no permission bits involved, so this holds when tests run as root.
  for (const std::filesystem::path& target :
       {dir.path() / "plain-file" / "prefs", dir.path() / "plain-file", std::filesystem::path()}) {
    // OpenToPlay accepts a folder that merely takes no new files, as a later test shows, but a
    // path that is no usable folder is refused by both ways in.
    for (const bool toPlay : {false, true}) {
      std::string error;
      EXPECT_EQ(toPlay ? FilePreferences::OpenToPlay(target, log.log, &error)
                       : FilePreferences::Open(target, log.log, &error),
                nullptr)
          << target;
      EXPECT_FALSE(error.empty());
      EXPECT_EQ(error.find('\n'), std::string::npos) << error;
      EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    }
  }
}

// Runs `check` where `folder` takes no new files and returns what it says went wrong (nothing
// when all held). Permission bits do not stop root, so for root the check runs in a child process
// that has become nobody, with the folder readable and writable by root only.
std::string WhereTheFolderTakesNoFiles(const std::filesystem::path& scratch,
                                       const std::filesystem::path& folder,
                                       const std::function<std::string()>& check) {
  namespace fs = std::filesystem;
  if (::geteuid() != 0) {
    // The execute bit stays, since without it the files inside could not be reached at all. Full
    // rights come back after the check so that the scratch directory can be cleared away.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    std::string said = check();
    fs::permissions(folder, fs::perms::owner_all);
    return said;
  }
  const auto readable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(scratch, readable);
  fs::permissions(folder, readable);
  // The child works on its own copy of memory, so a gtest failure or a changed variable there
  // would be lost to the parent. That is why the check returns text, which comes back through this
  // pipe.
  int out[2];
  if (::pipe(out) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no child process";
  if (child == 0) {
    ::close(out[0]);
    const gid_t nobody = 65534;
    // Groups first and the user last: once the user id is given up, the process no longer has the
    // right to change the other two.
    std::string said =
        ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0
            ? check()
            : "could not become nobody";
    // Leaving by _exit runs no destructors or exit handlers, so the child does not remove the
    // scratch directory the parent still uses or print buffered output a second time.
    [[maybe_unused]] const auto written = ::write(out[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(out[1]);
  std::string said;
  char buffer[512];
  // The read ends only when no write end is open, which is why the parent closed its own first.
  // Reading comes before waiting, as a child with more text than the pipe holds would block and
  // never exit.
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
    said.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by a signal may have written nothing, and the empty text would pass for
  // success.
  if (!WIFEXITED(status)) return "the child process did not finish";
  return said;
}

// A family's game on a read-only disk, or in a folder of another user's, still plays, with what
// was saved; it saves nothing and says so. The simulator's checked way in still refuses it.
TEST(FilePreferencesOpenTest, AFolderThatTakesNoFilesIsPlayedFromAndNothingIsSaved) {
  ScratchDirectory scratch;
  const std::filesystem::path folder = scratch.path() / "data";
  std::filesystem::create_directory(folder);
  const std::string saved = "{\n  \"PrivacyPolicy\": 1,\n  \"available_dollars\": 120\n}\n";
  WriteFile(folder / "prefs.json", saved);
  const std::string said = WhereTheFolderTakesNoFiles(scratch.path(), folder, [&] {
    std::string wrong;
    // Gathers failures as text instead of using EXPECT, since the check may run in the child
    // process.
    const auto expect = [&wrong](bool held, const std::string& what) {
      if (!held) wrong += what + "; ";
    };
    CapturedLog log;
    std::string error;
    expect(FilePreferences::Open(folder, log.log, &error) == nullptr, "Open took the folder");
    expect(error.find("is not writable") != std::string::npos, "Open said: " + error);
    auto prefs = FilePreferences::OpenToPlay(folder, log.log, &error);
    if (!prefs) return "OpenToPlay refused: " + error;
    expect(prefs->GetInt("available_dollars") == 120, "the saved balance was not read");
    expect(prefs->GetInt("PrivacyPolicy") == 1, "the saved consent was not read");
    expect(prefs->readOnly(), "the store would save");
    expect(prefs->unwritable() && prefs->unwritable()->find("saves nothing") != std::string::npos,
           "the store does not say why it saves nothing");
    prefs->SetInt("available_dollars", 95);
    prefs->Flush();
    expect(prefs->GetInt("available_dollars") == 95, "the game does not play on in memory");
    // One log served both ways in, the SetInt and the Flush, so a single line means that neither
    // the refusal by Open nor the unsaved change added one of its own.
    expect(log.errors.size() == 1 && prefs->unwritable() && log.errors[0] == *prefs->unwritable(),
           "not one error line: " + std::to_string(log.errors.size()));
    return wrong;
  });
  EXPECT_EQ(said, "");
  EXPECT_EQ(ReadFile(folder / "prefs.json"), saved);
  // Not even the lock file that an ordinary open leaves behind.
  EXPECT_EQ(FileNamesIn(folder), std::vector<std::string>{"prefs.json"}) << "nothing was left";
}

TEST_F(FilePreferencesTest, FailedSaveIsLoggedAndTheValueKeptInMemory) {
  auto prefs = Open();
  std::filesystem::remove_all(dir_.path());
  prefs->SetInt("Volume", 4);
  EXPECT_EQ(prefs->GetInt("Volume"), 4);
  prefs->Flush();  // the save runs off the caller's thread; its failure is told here
  ASSERT_EQ(log_.errors.size(), 1u);
  EXPECT_TRUE(Mentions(log_.errors, "could not save preferences"));

  // Once the directory is back, the next save writes everything, including the earlier value.
  std::filesystem::create_directory(dir_.path());
  // Volume is not set again, so finding it in the file shows that a save writes all values and not
  // just the latest change.
  prefs->SetInt("Music", 1);
  prefs->Flush();
  EXPECT_EQ(Open()->All(), (std::vector<std::pair<std::string, int>>{{"Music", 1}, {"Volume", 4}}));
}

TEST_F(FilePreferencesTest, KeyThatIsNotUtf8IsRefused) {
  auto prefs = Open();
  // The byte 0xff occurs nowhere in valid UTF-8. The key is turned away when it is set, so it is
  // missing from memory too and not only from the file.
  prefs->SetInt("bad \xff key", 1);
  EXPECT_FALSE(prefs->HasKey("bad \xff key"));
  EXPECT_TRUE(Mentions(log_.errors, "not valid UTF-8"));
}

}  // namespace
}  // namespace engine
