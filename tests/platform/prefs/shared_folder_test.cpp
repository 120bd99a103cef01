// Two copies of the game on one saved game: one owns the folder and saves; the other reads what
// is saved and keeps its own changes in memory, so no progress is lost or mixed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "platform/prefs/file_preferences.h"
#include "platform/prefs/prefs_json.h"
#include "tests/platform/scratch.h"

namespace engine {
namespace {

using test_support::CapturedLog;
using test_support::FileNamesIn;
using test_support::ReadFile;
using test_support::ScratchDirectory;

TEST(SharedFolder, ASecondStoreReadsTheSavedGameAndSavesNothingUntilTheFirstIsGone) {
  ScratchDirectory dir;
  CapturedLog log;
  std::string error;
  auto first = FilePreferences::Open(dir.path(), log.log, &error);
  ASSERT_NE(first, nullptr) << error;
  first->SetInt("available_dollars", 899920);
  first->Flush();  // what a second copy reads is what is on disk

  auto second = FilePreferences::Open(dir.path(), log.log, &error);
  ASSERT_NE(second, nullptr) << error;
  EXPECT_TRUE(second->readOnly());
  EXPECT_FALSE(first->readOnly());
  EXPECT_EQ(second->GetInt("available_dollars"), 899920);
  ASSERT_EQ(log.infos.size(), 1u);
  EXPECT_NE(log.infos[0].find("in use by another copy of the game"), std::string::npos);
  second->SetInt("available_dollars", 120);
  EXPECT_EQ(second->GetInt("available_dollars"), 120) << "the second copy plays on";
  first->SetInt("LevelComplete 3", 1);
  EXPECT_TRUE(log.errors.empty());

  second.reset();
  first.reset();
  auto next = FilePreferences::Open(dir.path(), log.log, &error);
  EXPECT_FALSE(next->readOnly()) << "the folder is free again once its owner is gone";
  EXPECT_EQ(next->GetInt("available_dollars"), 899920);
  EXPECT_EQ(next->GetInt("LevelComplete 3"), 1);
}

// Each child opens the store at the same moment and counts its own key up to kSaves; whoever owns
// the folder saves every step. Afterwards the file parses, every key in it reached the end (no
// owner's save was lost or mixed with another's), and no temporary file is left.
TEST(SharedFolder, SixteenProcessesOnOneFolderNeverLoseOrMixTheFile) {
  constexpr int kProcesses = 16, kBatches = 4, kSaves = 60;
  for (int batch = 0; batch < kBatches; ++batch) {
    ScratchDirectory dir;
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::close(gate[1]);
        char go;
        const bool started = ::read(gate[0], &go, 1) == 0;  // all start when the gate closes
        Log quiet;
        std::string error;
        auto prefs = FilePreferences::Open(dir.path(), quiet, &error);
        if (!started || !prefs) ::_exit(2);
        for (int i = 1; i <= kSaves; ++i)
          prefs->SetInt("copy " + std::to_string(p), i);
        prefs->Flush();  // as a host does when it quits; _exit runs no destructor
        ::_exit(0);
      }
      children.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (const pid_t child : children) {
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy failed";
    }
    std::string problem;
    const auto saved = ParsePreferencesJson(ReadFile(dir.path() / "prefs.json"), &problem);
    ASSERT_TRUE(saved) << "batch " << batch << ": " << problem;
    EXPECT_FALSE(saved->empty());
    for (const auto& [key, value] : *saved)
      EXPECT_EQ(value, kSaves) << key;
    EXPECT_EQ(FileNamesIn(dir.path()), (std::vector<std::string>{"prefs.json", "prefs.lock"}));
  }
}

// A game killed at any moment while it saves: a thousand times, each kill at a random moment
// in a stream of saves that count two keys up in step, flushed now and then as a host does when
// the game goes to the background (half the kills come after a flush). Every time, the next start
// finds the file whole, each key holding its old or its new value, the count never going back nor
// behind what a flush that returned had saved, and what the cut-short save left behind cleared
// away.
TEST(SharedFolder, AGameKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
  constexpr int kKills = 1000, kFlushEvery = 64;
  ScratchDirectory dir;
  std::mt19937 random(20261224);
  std::uniform_int_distribution<int> moment(0, 3000);  // microseconds into the saving
  int last = 0, flushes = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int flushed[2];
    ASSERT_EQ(::pipe(flushed), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(flushed[0]);
      Log quiet;
      std::string error;
      auto prefs = FilePreferences::Open(dir.path(), quiet, &error);
      if (!prefs) ::_exit(2);
      // b first catches up with a, which the last kill may have left one ahead.
      prefs->SetInt("b", prefs->GetInt("a"));
      for (int i = prefs->GetInt("a") + 1;; ++i) {
        prefs->SetInt("a", i);
        prefs->SetInt("b", i);
        if (i % kFlushEvery == 0) {
          prefs->Flush();
          if (::write(flushed[1], &i, sizeof i) != sizeof i) ::_exit(3);
        }
      }
    }
    ::close(flushed[1]);
    // Every other kill comes at a moment after the game's first flush, so that the flushes are
    // put to the test however slowly the game starts; the rest at any moment from its start.
    int durable = 0;
    if (kill % 2 == 1) {
      ASSERT_EQ(::read(flushed[0], &durable, sizeof durable), static_cast<ssize_t>(sizeof durable))
          << "kill " << kill << ": the game never flushed";
      ++flushes;
    }
    ::usleep(static_cast<useconds_t>(moment(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill << ": the saving ended by itself";
    for (int value; ::read(flushed[0], &value, sizeof value) == sizeof value; ++flushes)
      durable = value;
    ::close(flushed[0]);

    CapturedLog log;
    std::string error;
    auto prefs = FilePreferences::Open(dir.path(), log.log, &error);
    ASSERT_NE(prefs, nullptr) << error;
    ASSERT_TRUE(log.errors.empty()) << "kill " << kill << ": " << log.errors[0];
    const int a = prefs->GetInt("a"), b = prefs->GetInt("b");
    ASSERT_TRUE(a == b || a == b + 1) << "kill " << kill << ": a " << a << ", b " << b;
    ASSERT_GE(a, last) << "kill " << kill;
    ASSERT_GE(a, durable) << "kill " << kill << ": a flush returned before " << durable
                          << " was on disk";
    last = a;
    for (const std::string& name : FileNamesIn(dir.path()))
      ASSERT_TRUE(name == "prefs.json" || name == "prefs.lock") << name;
  }
  EXPECT_GT(last, 0) << "some saves got through";
  EXPECT_GE(flushes, kKills / 2);
}

}  // namespace
}  // namespace engine
