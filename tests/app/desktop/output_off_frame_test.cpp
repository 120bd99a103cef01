// A frame that logs and reports analytics writes nothing itself: the lines are queued and the
// writers' threads write them, in order and exactly as they were stamped, by the end of the run.
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/desktop/desktop_log.h"
#include "platform/analytics/json_lines_analytics_sink.h"
#include "platform/headless/headless_host.h"
#include "platform/time/frame_scope.h"
#include "tests/platform/scratch.h"

namespace desktop {
namespace {

using engine::test_support::ReadFile;
using engine::test_support::ScratchDirectory;

// A terminal that takes nothing while it is shut, as one scrolled back or piped into a pager
// that nobody reads does.
class StuckTerminal final : public std::streambuf {
 public:
  void Shut() { Set(false); }
  void Open() { Set(true); }
  std::string text() {
    const std::lock_guard lock(mutex_);
    return text_;
  }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return open_; });
    text_.append(bytes, static_cast<size_t>(count));
    return count;
  }

 private:
  void Set(bool open) {
    const std::lock_guard lock(mutex_);
    open_ = open;
    changed_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = true;
  std::string text_;
};

// Logs a line and reports an event every frame, as a scene does at its busiest.
struct TalksEveryFrame : engine::Behaviour<TalksEveryFrame> {
  void Update() override {
    const std::string frame = std::to_string(engine().time().frameCount);
    engine().log().Info("frame " + frame);
    engine().analytics().LogEvent("event_" + frame);
  }
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

TEST(OutputOffFrame, FramesThatLogAndReportWriteNothingAndEveryLineArrivesInOrder) {
  constexpr int kFrames = 120;
  ScratchDirectory dir;
  StuckTerminal stuck;
  std::ostream terminal(&stuck);
  const engine::OutputWriteCount before = engine::OutputWritesSoFar();
  {
    LogRoute route(/*toTerminal=*/true, terminal);
    engine::BackgroundWriter analyticsWriter;
    engine::BuildList list;
    list.Add("Talking",
             [](engine::Engine& e) { e.CreateObject("Talker").AddComponent<TalksEveryFrame>(); });
    engine::HeadlessHost host(std::move(list), {});
    host.log().AddSink(
        [&route](engine::LogLevel level, std::string_view line) { route.Write(level, line); });
    route.OpenFile(dir.path(), true);
    host.analytics().AddSink(std::make_shared<engine::JsonLinesAnalyticsSink>(
        dir.path() / "analytics.jsonl", host.log(), analyticsWriter));
    host.engine().LoadScene(0);
    stuck.Shut();
    host.Frames(kFrames);  // (a frame that waited for the terminal would never get past this)
    stuck.Open();
    // The end of the program: the host and its sink go, then the writers, then the route.
  }
  const engine::OutputWriteCount after = engine::OutputWritesSoFar();
  EXPECT_EQ(after.insideFrames - before.insideFrames, 0u);
  EXPECT_GE(after.all - before.all, 3u * kFrames) << "each line reached the terminal and a file";

  const auto said = Lines(stuck.text());
  const auto logged = Lines(ReadFile(dir.path() / "kitchen.log"));
  const auto events = Lines(ReadFile(dir.path() / "analytics.jsonl"));
  ASSERT_EQ(said.size(), static_cast<size_t>(kFrames));
  ASSERT_EQ(logged.size(), static_cast<size_t>(kFrames));
  ASSERT_EQ(events.size(), static_cast<size_t>(kFrames));
  for (int i = 0; i < kFrames; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(said[i], "info: frame " + n);
    // "2027-01-04T13:40:00.123Z info: frame N": stamped, levelled, whole.
    EXPECT_EQ(logged[i].substr(23), "Z info: frame " + n) << logged[i];
    EXPECT_EQ(events[i].rfind("{\"event\":\"event_" + n + "\",\"time\":\"", 0), 0u) << events[i];
    EXPECT_EQ(events[i].substr(events[i].size() - 3), "Z\"}") << events[i];
  }
}

TEST(OutputOffFrame, AWriteMadeInsideAFrameIsCounted) {
  // What makes a count of none mean something: the seam is at the write itself. A sink without
  // a writer writes where it is called.
  ScratchDirectory dir;
  engine::Log log;
  engine::JsonLinesAnalyticsSink sink(dir.path() / "analytics.jsonl", log);
  const engine::OutputWriteCount before = engine::OutputWritesSoFar();
  {
    const engine::FrameScope frame;
    sink.OnEvent("inside");
  }
  sink.OnEvent("outside");
  const engine::OutputWriteCount after = engine::OutputWritesSoFar();
  EXPECT_EQ(after.all - before.all, 2u);
  EXPECT_EQ(after.insideFrames - before.insideFrames, 1u);
}

}  // namespace
}  // namespace desktop
