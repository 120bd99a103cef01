#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/simulator.h"
#include "platform/analytics/analytics.h"
#include "platform/engine.h"
#include "platform/services/application.h"
#include "tests/app/sim/sim_run.h"

namespace sim::test {
namespace {

// Reports what a scene can see of the run's set-up as analytics events: reachability and a
// random draw when it starts, a tick on every frame.
class Reporter : public engine::Behaviour<Reporter> {
 public:
  void Start() override {
    auto& analytics = engine().analytics();
    analytics.LogEvent(engine().application().InternetReachable() ? "online" : "offline");
    analytics.LogEvent("random " + std::to_string(engine().random().Range(0, 1 << 30)));
  }
  void Update() override { engine().analytics().LogEvent("tick"); }
};

engine::BuildList ReporterBuild() {
  engine::BuildList builds;
  builds.Add("Report", [](engine::Engine& e) {
    e.CreateObject("Say \"hi\"\n\x01").AddComponent<Reporter>();
  });
  return builds;
}

SimResult RunReporter(const std::vector<std::string>& args, std::string_view script = {}) {
  std::istringstream in{std::string(script)};
  std::ostringstream out, err;
  SimResult result;
  result.status = RunSimulator(args, ReporterBuild(), {in, out, err});
  result.out = out.str();
  result.err = err.str();
  return result;
}

std::vector<std::string> Matching(const std::vector<std::string>& lines, std::string_view part) {
  std::vector<std::string> found;
  for (const auto& line : lines) {
    if (line.find(part) != std::string::npos) found.push_back(line);
  }
  return found;
}

// --frames N and --seconds S launch, then run N frames or S seconds at the --fps rate.
TEST(SimulatorRunOptions, FramesAndSecondsRunAtTheFrameRate) {
  const SimResult frames = RunReporter({"--frames", "2", "--events"});
  ASSERT_EQ(frames.status, 0) << frames.err;
  EXPECT_EQ(
      Matching(frames.outLines(), "tick"),
      (std::vector<std::string>{R"({"t":0.000,"event":"tick"})", R"({"t":0.017,"event":"tick"})",
                                R"({"t":0.033,"event":"tick"})"}));
  const SimResult seconds = RunReporter({"--seconds", "0.2", "--fps", "10", "--events"});
  ASSERT_EQ(seconds.status, 0) << seconds.err;
  EXPECT_EQ(
      Matching(seconds.outLines(), "tick"),
      (std::vector<std::string>{R"({"t":0.000,"event":"tick"})", R"({"t":0.100,"event":"tick"})",
                                R"({"t":0.200,"event":"tick"})"}));
}

TEST(SimulatorRunOptions, OfflineAndSeedReachTheGame) {
  const auto startEvents = [](const std::vector<std::string>& args) {
    const SimResult result = RunReporter(args);
    EXPECT_EQ(result.status, 0) << result.err;
    const auto lines = result.outLines();
    return std::vector<std::string>(lines.begin(),
                                    lines.begin() + std::min<size_t>(2, lines.size()));
  };
  const auto online = startEvents({"--frames", "0", "--events", "--seed", "7"});
  const auto offline = startEvents({"--frames", "0", "--events", "--seed", "7", "--offline"});
  ASSERT_EQ(online.size(), 2u);
  EXPECT_EQ(online[0], R"({"t":0.000,"event":"online"})");
  EXPECT_EQ(offline[0], R"({"t":0.000,"event":"offline"})");
  EXPECT_EQ(online[1], offline[1]);  // same seed, same draw
  EXPECT_NE(startEvents({"--frames", "0", "--events", "--seed", "8"})[1], online[1]);
}

// The game's own scenes, run from a script on standard input.
SimResult RunGameScript(const std::vector<std::string>& args, std::string_view script) {
  std::istringstream in{std::string(script)};
  std::ostringstream out, err;
  SimResult result;
  result.status = RunSimulator(args, {in, out, err});
  result.out = out.str();
  result.err = err.str();
  return result;
}

// The consent scene's policy button opens its page only once the gate's question is answered;
// with --parents-gate off, at once. `expect pages` counts the pages, and --log tells each.
TEST(SimulatorRunOptions, ParentsGateAndPageCountReachTheScript) {
  const std::string opensOnceAnswered =
      "launch\nwait 1.6\nclick PolicyLinkButton\nexpect pages 0\nwait 3\nexpect pages 0\n"
      "answer ParentsGateQuestion\nexpect pages 1\n";
  // On when asked for, and on by default.
  const std::vector<std::vector<std::string>> gatedRuns = {
      {"--script", "-", "--log", "--parents-gate=on"}, {"--script", "-", "--log"}};
  for (const auto& args : gatedRuns) {
    SCOPED_TRACE(args.size());
    const SimResult gated = RunGameScript(args, opensOnceAnswered);
    EXPECT_EQ(gated.status, 0) << gated.err;
    EXPECT_EQ(Matching(gated.outLines(), "opened page"),
              (std::vector<std::string>{R"({"t":4.733,"level":"info","msg":"opened page )"
                                        R"(\"https://tinykitchen.example/privacy\""})"}));
  }
  const SimResult ungated =
      RunGameScript({"--script", "-", "--parents-gate", "off"},
                    "launch\nwait 1.6\nclick PolicyLinkButton\nexpect pages 1\n"
                    "expect active ParentsGatePanel 0\n");
  EXPECT_EQ(ungated.status, 0) << ungated.err;

  const SimResult wrong = RunGameScript({"--script", "-"}, "launch\nexpect pages 2\n");
  EXPECT_EQ(wrong.status, 1);
  EXPECT_EQ(wrong.err, "kitchen-sim: line 2: expect pages 2: expected 2 pages, actual 0 pages\n");
}

// Names go out JSON-escaped, whatever they hold, and each line stays one line.
TEST(SimulatorRunOptions, NamesAreEscapedInEveryLine) {
  const SimResult result = RunReporter({"--script", "-", "--scenes"}, "launch\ndump\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = result.outLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], R"({"t":0.000,"scene":"Report"})");
  EXPECT_EQ(lines[1],
            R"({"t":0.000,"dump":[{"name":"Say \"hi\"\n\u0001","active":true,"activeSelf":true,)"
            R"("position":[0.000,0.000,0.000],)"
            R"("components":["sim::test::(anonymous namespace)::Reporter"],"children":[]}]})");
}

// --profile counts each scene's frames apart from the frame that loaded it, and gives the
// spread of the logic, the draw list and the two together.
TEST(SimulatorRunOptions, ProfileTellsEachScenesFramesAndItsLoad) {
  const SimResult run =
      RunSim({"--script", "-", "--profile"}, "launch\nframes 10\nclick ShelfButton\nframes 5\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = run.outLines();
  ASSERT_EQ(lines.size(), 2u) << run.out;
  // The launch frame loads the workbench, 10 frames and a click's 2 play it; the next frame
  // loads the shelf, 4 more play it.
  const std::pair<std::string_view, std::string_view> expected[] = {
      {R"({"profile":{"scene":"Workbench","loads":1,"load_us":)", R"("frames":12,)"},
      {R"({"profile":{"scene":"Shelf","loads":1,"load_us":)", R"("frames":4,)"}};
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].starts_with(expected[i].first)) << lines[i];
    EXPECT_NE(lines[i].find(expected[i].second), std::string::npos) << lines[i];
    for (std::string_view part :
         {R"("logic_us":{"median":)", R"("draw_list_us":{"median":)", R"("frame_us":{"median":)",
          R"("p99":)", R"("worst":)", R"("disk_writes_in_frames":0}})"})
      EXPECT_NE(lines[i].find(part), std::string::npos) << part << " in " << lines[i];
  }
  EXPECT_EQ(RunSim({"--frames", "1", "--profile", "--narrate"}).status, 2);
}

// --profile-frames adds each scene's frames one by one after its line, the same frames in the
// same order, so that two runs can be compared frame for frame.
TEST(SimulatorRunOptions, ProfileFramesListsEveryFrameOfEachScene) {
  const SimResult run = RunSim({"--script", "-", "--profile", "--profile-frames"},
                               "launch\nframes 3\nclick ShelfButton\nframes 2\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = run.outLines();
  ASSERT_EQ(lines.size(), 4u) << run.out;
  EXPECT_TRUE(lines[0].starts_with(R"({"profile":{"scene":"Workbench",)")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with(R"({"frames":{"scene":"Workbench","t":[0.017,0.033,0.050,)"))
      << lines[1];
  EXPECT_TRUE(lines[3].starts_with(R"({"frames":{"scene":"Shelf","t":[)")) << lines[3];
  for (const auto& line : {lines[1], lines[3]}) {
    const auto count = [&](std::string_view key) {
      const std::string list = line.substr(line.find(key));
      return std::count(list.begin(), list.begin() + list.find(']'), ',') + 1;
    };
    EXPECT_EQ(count(R"("t":[)"), count(R"("logic_us":[)")) << line;
    EXPECT_EQ(count(R"("t":[)"), count(R"("draw_list_us":[)")) << line;
  }
  EXPECT_EQ(RunSim({"--frames", "1", "--profile-frames"}).status, 2) << "without --profile";
}

}  // namespace
}  // namespace sim::test
