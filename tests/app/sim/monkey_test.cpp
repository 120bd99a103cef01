#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/monkey/invariants.h"
#include "app/sim/simulator.h"
#include "platform/prefs/preferences.h"
#include "tests/app/sim/sim_run.h"

namespace sim::test {
namespace {

SimResult RunGame(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out, err;
  SimResult result;
  result.status = RunSimulator(args, {in, out, err});
  result.out = out.str();
  result.err = err.str();
  return result;
}

// Same seed, same stream: every delivered touch, scene load and event, and the closing counts;
// another seed sends another stream.
TEST(Monkey, TheSeedAloneDecidesTheStream) {
  const std::vector<std::string> options = {"--monkey", "600", "--input", "--scenes", "--events"};
  auto withSeed = [&](const std::string& seed) {
    std::vector<std::string> args = options;
    args.insert(args.end(), {"--seed", seed});
    return RunGame(args);
  };
  const SimResult first = withSeed("7");
  const SimResult again = withSeed("7");
  const SimResult other = withSeed("8");
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(other.status, 0) << other.err;
  EXPECT_EQ(first.out, again.out);
  EXPECT_NE(first.out, other.out);

  const std::string counts = first.outLines().back();
  EXPECT_TRUE(counts.starts_with(R"({"monkey":{"seed":7,"events":600,"scenes":)")) << counts;
  EXPECT_NE(counts.find(R"("frames":)"), std::string::npos) << counts;
  EXPECT_NE(counts.find(R"("seconds":)"), std::string::npos) << counts;
  // The touches reached something, and the forced loads (every 250 events) went round.
  EXPECT_NE(first.out.find(R"("input":"press","object":")"), std::string::npos);
  EXPECT_GE(std::count(first.out.begin(), first.out.end(), '\n'), 10);
}

// The workbench's buttons count their clicks in preferences that are none of the game's keys:
// the first event after which one is saved is reported with the seed, and the same seed finds it
// at the same event.
TEST(Monkey, ABrokenInvariantIsReportedWithSeedAndEvent) {
  const SimResult first = RunSim({"--monkey", "100000", "--seed", "3"});
  const SimResult again = RunSim({"--monkey", "100000", "--seed", "3"});
  ASSERT_EQ(first.status, 1) << first.err;
  const std::vector<std::string> lines = first.errLines();
  ASSERT_EQ(lines.size(), 1u) << first.err;
  EXPECT_TRUE(lines[0].starts_with("kitchen-sim: monkey seed 3 event ")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with("is not a key of the game")) << lines[0];
  EXPECT_EQ(first.err, again.err);
  EXPECT_EQ(first.out, "");  // no counts for a run that failed

  // The event named is the first after which the check fails: one fewer runs clean.
  const std::string prefix = "kitchen-sim: monkey seed 3 event ";
  const int event = std::stoi(lines[0].substr(prefix.size()));
  ASSERT_GT(event, 1);
  const SimResult before = RunSim({"--monkey", std::to_string(event - 1), "--seed", "3"});
  EXPECT_EQ(before.status, 0) << before.err;
}

TEST(Monkey, PreferencesAreCheckedAgainstTheKeysTable) {
  struct Case {
    std::string key;
    int value;
    bool holds;
  };
  const std::vector<Case> cases = {
      {"available_dollars", 0, true}, {"available_dollars", -1, false},
      {"shopTut_1", 4, true},         {"shopTut_1", 5, false},
      {"PrivacyPolicy", 2, false},    {"LevelNumber3", 1, true},
      {"LevelNumber3", 2, false},     {"LevelComplete3", 7, true},
      {"LevelComplete 3", 7, true},   {"Level", 5, true},
      {"LevelNumberX", 1, false},     {"tutCount", 2147483647, true},
      {"music_value2", 1, false},     {"LampToggles", 1, false},
  };
  for (const Case& c : cases) {
    engine::MemoryPreferences saved;
    saved.SetInt(c.key, c.value);
    EXPECT_EQ(!monkey::CheckPreferences(saved).has_value(), c.holds) << c.key << " = " << c.value;
  }
}

TEST(Monkey, BadArgumentsGetOneLineAndStatusTwo) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--monkey"}, "kitchen-sim: --monkey needs a whole number of events of 1 or more\n"},
      {{"--monkey", "0"},
       "kitchen-sim: --monkey needs a whole number of events of 1 or more, not '0'\n"},
      {{"--monkey", "ten"},
       "kitchen-sim: --monkey needs a whole number of events of 1 or more, not 'ten'\n"},
      {{"--monkey", "5", "--frames", "1"},
       "kitchen-sim: give only one of --script, --autoplay, --frames, --seconds and --monkey\n"},
  };
  for (const auto& [args, message] : cases) {
    const SimResult result = RunSim(args);
    EXPECT_EQ(result.status, 2) << args[0];
    EXPECT_EQ(result.err, message);
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
}  // namespace sim::test
