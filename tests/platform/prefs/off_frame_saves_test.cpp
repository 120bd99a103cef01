// Saving preferences never holds up a frame: the frame records the value and a writer of the
// store's own saves it, coalescing what comes in while it writes.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/headless/headless_host.h"
#include "platform/prefs/file_preferences.h"
#include "platform/prefs/prefs_json.h"
#include "platform/time/frame_scope.h"
#include "tests/platform/scratch.h"

namespace engine {
namespace {

using test_support::ReadFile;
using test_support::ScratchDirectory;

// The disk as the store sees it, with every save noted (its thread, whether it ran inside a
// frame) and, while the gate is shut, held back: a disk that takes as long as the test wants.
class WatchedDisk final : public FileOperations {
 public:
  struct Save {
    std::thread::id thread;
    bool insideFrame;
  };
  bool ReplaceAtomically(const std::filesystem::path& file, std::string_view contents,
                         std::string* error) override {
    std::unique_lock lock(mutex_);
    saves_.push_back({std::this_thread::get_id(), FrameScope::Inside()});
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
    if (failing_) {
      *error = "the disk is full";
      return false;
    }
    return DiskFileOperations().ReplaceAtomically(file, contents, error);
  }
  void Shut() { Set(false, failing_); }
  void Open() { Set(true, failing_); }
  void Fail(bool failing = true) { Set(open_, failing); }
  // Waits until at least `count` saves have begun.
  void AwaitSaves(size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return saves_.size() >= count; });
  }
  std::vector<Save> saves() {
    std::lock_guard lock(mutex_);
    return saves_;
  }

 private:
  void Set(bool open, bool failing) {
    std::lock_guard lock(mutex_);
    open_ = open;
    failing_ = failing;
    changed_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Save> saves_;
  bool open_ = true;
  bool failing_ = false;
};

// Saves the frame count on every frame, as a scene saves a reward, and reads it straight back.
struct SavesEveryFrame : Behaviour<SavesEveryFrame> {
  bool readBack = true;
  void Update() override {
    const int frame = static_cast<int>(engine().time().frameCount);
    engine().preferences().SetInt("Coins", frame);
    readBack = readBack && engine().preferences().GetInt("Coins") == frame;
  }
};

std::unique_ptr<HeadlessHost> HostSaving(const std::filesystem::path& folder, Log& log,
                                         FileOperations& disk) {
  BuildList list;
  list.Add("Saving", [](Engine& e) { e.CreateObject("Saver").AddComponent<SavesEveryFrame>(); });
  HeadlessHost::Options options;
  std::string error;
  options.preferences = FilePreferences::Open(folder, log, &error, disk);
  EXPECT_NE(options.preferences, nullptr) << error;
  auto host = std::make_unique<HeadlessHost>(std::move(list), std::move(options));
  host->engine().LoadScene(0);
  return host;
}

TEST(OffFrameSaves, AFrameThatSavesTouchesNoFileAndTheLastValueIsOnDiskWhenTheProgramEnds) {
  ScratchDirectory dir;
  test_support::CapturedLog log;
  WatchedDisk disk;
  {
    auto host = HostSaving(dir.path(), log.log, disk);
    disk.Shut();
    host->Frame();       // frame 0 saves: the writer takes it and is held at the disk
    disk.AwaitSaves(1);  // (a frame that waited for the disk would never get here)
    host->Frames(40);    // frames 1-40 save while the disk is still busy
    const auto* saver = host->engine().FindObjectOfType<SavesEveryFrame>();
    ASSERT_NE(saver, nullptr);
    EXPECT_TRUE(saver->readBack) << "reads see a saved value at once";
    disk.Open();
    // The end of the program: the host goes, the store with it.
  }
  const auto saves = disk.saves();
  ASSERT_FALSE(saves.empty());
  EXPECT_LE(saves.size(), 2u) << "the forty saves made while the disk was busy are one";
  for (const auto& save : saves) {
    EXPECT_FALSE(save.insideFrame);
    EXPECT_NE(save.thread, std::this_thread::get_id()) << "a save ran on the frame thread";
  }
  std::string problem;
  const auto onDisk = ParsePreferencesJson(ReadFile(dir.path() / "prefs.json"), &problem);
  ASSERT_TRUE(onDisk) << problem;
  EXPECT_EQ(*onDisk, (PreferenceValues{{"Coins", 40}}));
  EXPECT_TRUE(log.errors.empty());
}

TEST(OffFrameSaves, AFailedSaveIsReportedByTheNextFrameAndTheValueKeptUntilASaveGetsThrough) {
  ScratchDirectory dir;
  test_support::CapturedLog log;
  std::vector<std::thread::id> loggedOn;
  log.log.AddSink(
      [&](LogLevel, std::string_view) { loggedOn.push_back(std::this_thread::get_id()); });
  WatchedDisk disk;
  disk.Fail();
  auto host = HostSaving(dir.path(), log.log, disk);
  host->Frame();
  host->preferences().Flush();
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("could not save preferences"), std::string::npos);
  EXPECT_NE(log.errors[0].find("the disk is full"), std::string::npos);
  EXPECT_NE(log.errors[0].find("\"Coins\" is kept in memory only"), std::string::npos);

  // A failure the frame does not wait for is told by the frame after it.
  disk.Shut();
  host->Frame();
  disk.AwaitSaves(2);
  disk.Open();
  for (int tries = 0; log.errors.size() < 2 && tries < 10000; ++tries) {
    host->Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_GE(log.errors.size(), 2u);
  for (const auto& thread : loggedOn)
    EXPECT_EQ(thread, std::this_thread::get_id()) << "log lines come from the frame thread";

  disk.Fail(false);
  host->Frames(2);
  host->preferences().Flush();
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "prefs.json"));
}

TEST(OffFrameSaves, ASaveOnTheDiskInsideAFrameIsCounted) {
  // What makes a count of none mean something: the disk does see a frame around a save.
  ScratchDirectory dir;
  const DiskWriteCount before = DiskWritesSoFar();
  std::string error;
  {
    const FrameScope frame;
    ASSERT_TRUE(DiskFileOperations().ReplaceAtomically(dir.path() / "x", "{}", &error)) << error;
  }
  ASSERT_TRUE(DiskFileOperations().ReplaceAtomically(dir.path() / "x", "{}", &error)) << error;
  const DiskWriteCount after = DiskWritesSoFar();
  EXPECT_EQ(after.all - before.all, 2u);
  EXPECT_EQ(after.insideFrames - before.insideFrames, 1u);
}

}  // namespace
}  // namespace engine
