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

// A preferences file holds a few hundred bytes; one past the limit is not read, but moved aside
// as a damaged one is, so that the next start saves again. A file of exactly the limit is read.
TEST(HostileFiles, APreferencesFileLargerThanTheLimitIsSetAsideAndSavingGoesOn) {
  // Whitespace pads a valid file out to the size wanted, so only the size decides.
  const auto padded = [](std::size_t size) {
    std::string text = "{\"available_dollars\": 120}";
    text.insert(1, size - text.size(), ' ');
    return text;
  };
  const struct {
    std::size_t size;
    bool read;
  } kCases[] = {
      {FilePreferences::kMaxFileBytes, true},
      {FilePreferences::kMaxFileBytes + 1, false},
      {2u << 20, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.size);
    ScratchDirectory dir;
    const fs::path file = dir.path() / FilePreferences::kFileName;
    const std::string original = padded(c.size);
    test_support::WriteFile(file, original);
    CapturedLog log;
    std::string error;
    {
      auto prefs = FilePreferences::Open(dir.path(), log.log, &error);
      ASSERT_NE(prefs, nullptr) << error;
      EXPECT_EQ(prefs->GetInt("available_dollars"), c.read ? 120 : 0);
      EXPECT_FALSE(prefs->readOnly());
      prefs->SetInt("music_value", 1);
    }
    const fs::path aside = fs::path(file).concat(".corrupt");
    if (c.read) {
      EXPECT_TRUE(log.errors.empty());
      EXPECT_FALSE(fs::exists(aside));
      continue;
    }
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("too large"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find("moved it to"), std::string::npos) << log.errors[0];
    EXPECT_EQ(test_support::ReadFile(aside), original) << "kept whole";
    EXPECT_EQ(test_support::ReadFile(file), "{\n  \"music_value\": 1\n}\n") << "saved again";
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
