/*
 * Checks that logged events reach the sinks, that times are formatted as UTC text and that the
 * file sink writes one JSON object per line. The hub test compares a memory sink with a callback
 * sink after the same events. The file tests work in a scratch directory with a captured log, and
 * a fixed clock makes the written text exact.
 */
#include "platform/analytics/analytics.h"

#include <gtest/gtest.h>

#include "platform/analytics/callback_analytics_sink.h"
#include "platform/analytics/json_lines_analytics_sink.h"
#include "platform/analytics/memory_analytics_sink.h"
#include "tests/platform/scratch.h"

namespace engine {
namespace {

using namespace std::chrono;

TEST(AnalyticsTest, EveryEventReachesEverySinkInOrder) {
  Analytics analytics;
  auto memory = std::make_shared<MemoryAnalyticsSink>();
  std::vector<std::string> printed;
  analytics.AddSink(memory);
  // A null sink is tolerated: the callback sink added after it still gets its events.
  analytics.AddSink(nullptr);
  analytics.AddSink(std::make_shared<CallbackAnalyticsSink>(
      [&](std::string_view name) { printed.emplace_back(name); }));

  for (std::string_view name : {"game_start", "level_complete", "game_start"}) {
    analytics.LogEvent(name);
  }

  const std::vector<std::string> expected = {"game_start", "level_complete", "game_start"};
  EXPECT_EQ(memory->events(), expected);
  EXPECT_EQ(printed, expected);
  EXPECT_EQ(memory->Count("game_start"), 2);
  EXPECT_TRUE(memory->Contains("level_complete"));
  // Names are matched whole, so the prefix "level" does not count as "level_complete".
  EXPECT_FALSE(memory->Contains("level"));
}

TEST(AnalyticsTest, TimesAreIso8601InUtc) {
  // The last case lies 1 ms before the epoch. It has to round down to the previous second with 999
  // ms, where rounding towards zero would give a negative fraction.
  const struct {
    system_clock::time_point time;
    std::string_view text;
  } cases[] = {
      {system_clock::time_point{}, "1970-01-01T00:00:00.000Z"},
      {sys_days{2024y / February / 29} + 13h + 5min + 9s + 123ms, "2024-02-29T13:05:09.123Z"},
      {system_clock::time_point{} - 1ms, "1969-12-31T23:59:59.999Z"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatIso8601Utc(c.time), c.text);
}

TEST(AnalyticsTest, JsonLinesSinkAppendsOneEscapedLinePerEvent) {
  test_support::ScratchDirectory dir;
  test_support::CapturedLog log;
  const auto file = dir.path() / "events.jsonl";
  const auto at = [] { return sys_days{2024y / May / 1} + 12h + 34min + 56s + 789ms; };
  {
    // The inner scope destroys this sink before the next session opens the same file.
    JsonLinesAnalyticsSink sink(file, log.log, at);
    sink.OnEvent("level_complete");
    // The quote, newline and backslash must be escaped; a raw newline would split the event over
    // two lines.
    sink.OnEvent("say \"hi\"\n\\");
  }
  // A new session adds to the same file rather than replacing it.
  JsonLinesAnalyticsSink(file, log.log, at).OnEvent("again");

  EXPECT_EQ(test_support::ReadFile(file),
            "{\"event\":\"level_complete\",\"time\":\"2024-05-01T12:34:56.789Z\"}\n"
            "{\"event\":\"say \\\"hi\\\"\\n\\\\\",\"time\":\"2024-05-01T12:34:56.789Z\"}\n"
            "{\"event\":\"again\",\"time\":\"2024-05-01T12:34:56.789Z\"}\n");
  EXPECT_TRUE(log.errors.empty());
}

TEST(AnalyticsTest, JsonLinesSinkReportsAnUnwritableFileOnce) {
  test_support::ScratchDirectory dir;
  test_support::CapturedLog log;
  // A regular file stands where the path needs a directory, so opening fails whatever permissions
  // the test runs with.
  test_support::WriteFile(dir.path() / "plain-file", "x");
  const auto file = dir.path() / "plain-file" / "events.jsonl";
  JsonLinesAnalyticsSink sink(file, log.log);
  sink.OnEvent("one");
  sink.OnEvent("two");
  // Two events are sent but one error is expected, so a broken file does not flood the log.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find(file.string()), std::string::npos) << log.errors[0];
}

}  // namespace
}  // namespace engine
