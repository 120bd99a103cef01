#include <gtest/gtest.h>

#include <sstream>

#include "app/sim/simulator.h"
#include "platform/prefs/file_operations.h"
#include "platform/prefs/prefs_json.h"
#include "tests/app/sim/sim_run.h"
#include "tests/platform/scratch.h"

namespace sim::test {
namespace {

using engine::test_support::ScratchDirectory;

// The lines that contain any of the fragments, with the time cut off: the order of what
// happened.
std::vector<std::string> Story(const SimResult& result) {
  std::vector<std::string> story;
  for (const std::string& line : result.outLines()) {
    const auto body = line.find(',');
    story.push_back(body == std::string::npos ? line : line.substr(body + 1));
  }
  return story;
}

// True when the expected lines appear in the story in this order (others may come between).
bool InOrder(const std::vector<std::string>& story, const std::vector<std::string>& expected) {
  size_t next = 0;
  for (const std::string& line : story) {
    if (next < expected.size() && line == expected[next]) ++next;
  }
  return next == expected.size();
}

// Every scene of both modes saves (consent, cash, levels, tutorials) and none of it inside a
// frame: the saves happen off the frame thread, and are on disk when the run ends.
TEST(Autoplay, BothModesSaveWithoutOneDiskWriteInsideAFrame) {
  ScratchDirectory prefs;
  const engine::DiskWriteCount before = engine::DiskWritesSoFar();
  const SimResult run = RunGame({"--prefs", prefs.path().string(), "--autoplay", "all"});
  ASSERT_EQ(run.status, 0) << run.err;
  const engine::DiskWriteCount after = engine::DiskWritesSoFar();
  EXPECT_GT(after.all, before.all);
  EXPECT_EQ(after.insideFrames, before.insideFrames);
  std::string problem;
  const auto saved = engine::ParsePreferencesJson(
      engine::test_support::ReadFile(prefs.path() / "prefs.json"), &problem);
  ASSERT_TRUE(saved) << problem;
  EXPECT_EQ(saved->at("PrivacyPolicy"), 1);
  EXPECT_TRUE(saved->contains("available_dollars")) << "the shop's spending reached the disk";
}

TEST(Autoplay, FirstRunWaitsForConsentThenPlaysIntoPizzaMode) {
  ScratchDirectory prefs;
  const SimResult first = RunGame(
      {"--prefs", prefs.path().string(), "--autoplay", "pizza", "--scenes", "--events", "--input"});
  ASSERT_EQ(first.status, 0) << first.err;
  const auto story = Story(first);
  ASSERT_GE(story.size(), 3u);
  EXPECT_EQ(story[0], R"("scene":"PrivacyConsent"})");
  EXPECT_EQ(story[1], R"("input":"press","object":"AcceptButton"})") << "the consent waits";
  EXPECT_TRUE(
      InOrder(story, {R"("input":"release","object":"AcceptButton"})", R"("scene":"Splash"})",
                      R"("scene":"1MainMenu"})", R"("event":"MainMenu"})",
                      R"("input":"release","object":"PlayButton"})", R"("scene":"ModeSelection"})",
                      R"("event":"ModeSelection"})", R"("input":"release","object":"PizzaButton"})",
                      R"("event":"PizzaSelect"})", R"("scene":"2PizzaSelection"})",
                      R"("input":"release","object":"PizzaCard0"})", R"("event":"LevelStart0"})"}))
      << first.out;
  EXPECT_TRUE(first.unexpectedErr().empty()) << first.err;

  const SimResult second = RunGame({"--prefs", prefs.path().string(), "--autoplay", "cake",
                                    "--scenes", "--input", "--print-prefs"});
  ASSERT_EQ(second.status, 0) << second.err;
  const auto again = Story(second);
  EXPECT_EQ(again[0], R"("scene":"PrivacyConsent"})");
  EXPECT_EQ(again[1], R"("scene":"Splash"})") << "consent given: nothing to wait for";
  EXPECT_NE(second.out.find(R"({"key":"PrivacyPolicy","value":1})"), std::string::npos);
  EXPECT_NE(second.out.find(R"("scene":"Order")"), std::string::npos);
}

TEST(Autoplay, PlayTimesFollowTheLoadingScreens) {
  const SimResult run = RunGame({"--autoplay", "pizza", "--scenes", "--input"});
  ASSERT_EQ(run.status, 0) << run.err;
  double pressed = -1, arrived = -1;
  for (const std::string& line : run.outLines()) {
    const double t = std::stod(line.substr(5));
    if (line.find(R"("release","object":"PlayButton")") != std::string::npos) pressed = t;
    if (line.find(R"("scene":"ModeSelection")") != std::string::npos) arrived = t;
  }
  EXPECT_NEAR(arrived - pressed, 6.67, 0.05);
}

// Round i plays entry i of the list, and the last entry goes on for the rounds after it.
TEST(Autoplay, EachRoundPlaysItsOwnPizzaAndTheLastOneRepeats) {
  const SimResult run =
      RunGame({"--autoplay", "pizza", "--rounds", "3", "--pizza", "6,1", "--events"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> starts;
  for (const std::string& line : Story(run)) {
    if (line.find("LevelStart") != std::string::npos) starts.push_back(line);
  }
  EXPECT_EQ(starts,
            (std::vector<std::string>{R"("event":"LevelStart6"})", R"("event":"LevelStart1"})",
                                      R"("event":"LevelStart1"})"}));
}

// A child's finger at any frame rate the simulator accepts: a slow host makes each stroke take
// longer, never so jumpy that it slides past the cheese, nor so late that breathing has left the
// play button without depth.
TEST(Autoplay, PlaysAPizzaThroughAtOneAndTwoFramesASecond) {
  for (const char* fps : {"1", "2"}) {
    const SimResult run = RunGame({"--autoplay", "pizza", "--fps", fps, "--scenes"});
    EXPECT_EQ(run.status, 0) << "at " << fps << " fps: " << run.err;
    EXPECT_NE(run.out.find(R"("scene":"10Eating")"), std::string::npos) << "at " << fps << " fps";
  }
}

// Offline, the end of each pizza shows the grown-ups' reminder to connect where the interstitial
// would be; the child closes it over the next pizza selection and plays on.
TEST(Autoplay, OfflineTheReminderBetweenPizzasIsClosedAndPlayGoesOn) {
  const SimResult run = RunGame({"--autoplay", "pizza", "--rounds", "2", "--offline", "--input"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string closed = R"("input":"release","object":"CloseButton")";
  size_t count = 0;
  for (size_t at = run.out.find(closed); at != std::string::npos; at = run.out.find(closed, at + 1))
    ++count;
  EXPECT_EQ(count, 2u) << "one reminder after each pizza";
}

// Each cake round taps the cake of its round after a look at them, and the last entry repeats.
TEST(Autoplay, EachCakeRoundTapsItsOwnCakeAndTheLastOneRepeats) {
  const SimResult run =
      RunGame({"--autoplay", "cake", "--rounds", "4", "--cake", "1,4", "--scenes", "--input"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> cakes;
  double opened = -1;
  bool choosing = false;
  for (const std::string& line : run.outLines()) {
    const double t = std::stod(line.substr(5));
    if (line.find(R"("scene":)") != std::string::npos) {
      choosing = line.find(R"("scene":"CakeSelectionUnicorn")") != std::string::npos;
      opened = t;
    }
    if (!choosing || line.find(R"("release")") == std::string::npos) continue;
    EXPECT_GE(t - opened, 2 - 1e-6) << "a look at the cakes first";
    cakes.push_back(line.substr(line.rfind(':') + 1));
  }
  EXPECT_EQ(cakes, (std::vector<std::string>{R"("CakeButton1"})", R"("CakeButton4"})",
                                             R"("CakeButton4"})", R"("CakeButton4"})"}));
  EXPECT_TRUE(run.unexpectedErr().empty()) << run.err;
}

// A cake round is played through every cake scene, as a child plays it (the mixing's skip button
// that the second visit offers is left alone), and ends back at the cakes for the next one.
TEST(Autoplay, EachCakeRoundIsMixedBakedAndDecoratedBackToTheCakes) {
  const SimResult run =
      RunGame({"--autoplay", "cake", "--rounds", "2", "--cake", "1,4", "--scenes", "--events"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> round = {
      R"("scene":"CakeSelectionUnicorn"})", R"("scene":"CakeMixing"})",
      R"("event":"UnicornIngredientsMixing"})", R"("scene":"CakeBaking"})",
      R"("scene":"CakeDecoration"})"};
  std::vector<std::string> twice = round;
  twice.insert(twice.end(), round.begin(), round.end());
  twice.push_back(R"("scene":"CakeSelectionUnicorn"})");
  EXPECT_TRUE(InOrder(Story(run), twice)) << run.out;
  EXPECT_EQ(run.out.find("UnicornIngredientsMixingEnd"), std::string::npos) << "no skip";
  EXPECT_TRUE(run.unexpectedErr().empty()) << run.err;
}

// Saved values outside their range play as the game's rules give, and a child still makes a
// pizza: a visit count below one keeps the shop's tutorial on with no cheese spot to reach (the
// child goes home and back until it counts two), a step beyond 4, a negative balance, one of ten
// digits, and one at the limit of an int.
TEST(Autoplay, PlaysThroughSavedValuesOutsideTheirRange) {
  const char* saved[] = {
      R"({"PrivacyPolicy": 1, "tutCount": -3, "shopTut_1": 7, "available_dollars": -5})",
      R"({"PrivacyPolicy": 1, "tutCount": 2, "shopTut_1": -1, "available_dollars": 1999999999})",
      R"({"PrivacyPolicy": 1, "tutCount": 0, "shopTut_1": 3, "available_dollars": 2147483647})",
  };
  for (const char* prefs : saved) {
    SCOPED_TRACE(prefs);
    ScratchDirectory dir;
    engine::test_support::WriteFile(dir.path() / "prefs.json", prefs);
    const SimResult run =
        RunGame({"--prefs", dir.path().string(), "--autoplay", "pizza", "--scenes"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(R"("scene":"10Eating")"), std::string::npos);
  }
}

}  // namespace
}  // namespace sim::test
