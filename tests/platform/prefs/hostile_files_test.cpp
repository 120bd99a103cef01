// Things that are not a preferences file where one is looked for: each is left as it was found,
// with one error line and the defaults, and nothing waits on it or reads it without end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "platform/analytics/json_lines_analytics_sink.h"
#include "platform/prefs/file_preferences.h"
#include "tests/platform/scratch.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test_support::CapturedLog;
using test_support::ScratchDirectory;

struct Hostile {
  const char* what;
  std::function<void(const fs::path&)> make;
  const char* reason;
  // How the test tells that the thing is still as it was made.
  std::function<bool(const fs::path&)> untouched;
};

const Hostile kHostile[] = {
    {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "FIFO",
     [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); }},
    {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "device",
     [](const fs::path& p) { return fs::read_symlink(p) == "/dev/zero"; }},
    {"a file of 2 MiB",
     [](const fs::path& p) { test_support::WriteFile(p, std::string(2u << 20, '{')); },
     "larger than", [](const fs::path& p) { return fs::file_size(p) == (2u << 20); }},
};

TEST(HostileFiles, APreferencesFileThatIsNotOneIsLeftAsItIsAndTheGameStartsFromDefaults) {
  for (const Hostile& h : kHostile) {
    SCOPED_TRACE(h.what);
    ScratchDirectory dir;
    CapturedLog log;
    const fs::path file = dir.path() / FilePreferences::kFileName;
    h.make(file);
    std::string error;
    auto prefs = FilePreferences::Open(dir.path(), log.log, &error);
    ASSERT_NE(prefs, nullptr) << error;
    EXPECT_TRUE(prefs->All().empty());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(h.reason), std::string::npos) << log.errors[0];
    prefs->SetInt("available_dollars", 500);
    EXPECT_EQ(prefs->GetInt("available_dollars"), 500) << "kept for the session";
    EXPECT_TRUE(h.untouched(file));
    EXPECT_FALSE(fs::exists(fs::path(file).concat(".corrupt")));
  }
}

TEST(HostileFiles, AnAnalyticsFileThatIsAFifoIsNotWaitedOn) {
  ScratchDirectory dir;
  CapturedLog log;
  const fs::path file = dir.path() / "analytics.jsonl";
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  JsonLinesAnalyticsSink sink(file, log.log);
  sink.OnEvent("MainMenu");
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("not a regular file"), std::string::npos) << log.errors[0];
  EXPECT_TRUE(fs::is_fifo(file));
}

TEST(HostileFiles, AStaleProbeLeftInTheFolderDoesNotMakeItUnwritable) {
  ScratchDirectory dir;
  CapturedLog log;
  fs::create_directory(dir.path() / "prefs.json.probe");
  std::string error;
  EXPECT_NE(FilePreferences::Open(dir.path(), log.log, &error), nullptr) << error;
}

}  // namespace
}  // namespace engine
