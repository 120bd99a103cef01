#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/simulator.h"
#include "tests/app/sim/sim_run.h"
#include "tests/platform/scratch.h"

namespace sim::test {
namespace {

size_t CountContaining(const std::vector<std::string>& lines, std::string_view part) {
  return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
    return line.find(part) != std::string::npos;
  }));
}

// A tap, a drag over 30 frames, a press that hit nothing, a drag that ended over nothing, a
// scene change, the back key and a press a load cut short: one sentence each, told when the gesture
// is over.
TEST(Narration, TellsEachSceneAndGestureOnceAndLeavesTheJsonToItsFlags) {
  const std::string script =
      "launch\nclick LampButton\ndrag Box Tray 0.5\ntap Lamp\npress Box\nmove Lamp\nrelease\n"
      "click ShelfButton\nframes 1\nkey back\nwait 0.5\npress Box\nload Shelf\n";
  const SimResult story = RunScript(script, {"--narrate"});
  ASSERT_EQ(story.status, 0) << story.err;
  EXPECT_EQ(
      story.outLines(),
      (std::vector<std::string>{
          "   0.0 s  Workbench        the screen opens",
          "   0.0 s  Workbench        the child taps LampButton",
          "   0.0 s  Workbench        the game notes: lamp toggled",
          "   0.6 s  Workbench        the child drags Box onto Tray",
          "   0.6 s  Workbench        the game notes: box on tray",
          "   0.6 s  Workbench        the child taps an empty spot",          // the lamp is off
          "   0.7 s  Workbench        the child drags Box to an empty spot",  // the lamp is off
          "   0.7 s  Workbench        the child taps ShelfButton",
          "   0.7 s  Workbench        the game notes: shelf opened",
          "   0.7 s  Shelf            the screen opens",
          "   0.7 s  Workbench        the screen opens",
          // A load lets go of the finger: what it did so far is told before the new scene.
          "   1.3 s  Workbench        the child presses Box",
          "   1.3 s  Shelf            the screen opens",
      }));
  EXPECT_EQ(story.err, "");

  // The same run with the JSON flags: JSON only, a line for each frame of the drag.
  const SimResult json = RunScript(script, {"--events", "--scenes", "--input"});
  ASSERT_EQ(json.status, 0) << json.err;
  const auto lines = json.outLines();
  for (const std::string& line : lines)
    EXPECT_TRUE(line.starts_with(R"({"t":)") && line.ends_with("}")) << line;
  EXPECT_GT(CountContaining(lines, R"("input":"drag")"), 20u);
  EXPECT_EQ(CountContaining(lines, R"("scene":)"), 4u);
}

// Autoplay through the game's own scenes, once told and once as JSON: a sentence for each scene
// load and for each press, none for the frames of a drag, and pictures of every scene, the goal
// included.
TEST(Narration, AutoplayStoryHasALinePerSceneAndGestureAndEveryScenePictured) {
  std::vector<std::string> pictured;
  Plugins plugins;
  plugins.screenshot = [&](engine::Engine&,
                           const std::filesystem::path& file) -> std::optional<std::string> {
    pictured.push_back(file.stem().string());
    return std::nullopt;
  };
  engine::test_support::ScratchDirectory shots;
  const SimResult story =
      RunGame({"--autoplay", "pizza", "--narrate", "--screenshot", shots.path().string()}, plugins);
  ASSERT_EQ(story.status, 0) << story.err;
  const SimResult json = RunGame({"--autoplay", "pizza", "--scenes", "--input"});
  ASSERT_EQ(json.status, 0) << json.err;

  const auto told = story.outLines();
  const auto lines = json.outLines();
  EXPECT_EQ(CountContaining(told, "the screen opens"), CountContaining(lines, R"("scene":)"));
  EXPECT_EQ(CountContaining(told, "the child "), CountContaining(lines, R"("input":"press")"));
  EXPECT_GT(CountContaining(lines, R"("input":"drag")"), 10u);
  EXPECT_EQ(CountContaining(told, "the child drags Cheese onto Cart"), 1u) << story.out;
  // The main menu's event only says the main menu opened, which its own line told.
  EXPECT_EQ(CountContaining(told, "the game notes: main menu"), 0u) << story.out;
  EXPECT_EQ(CountContaining(told, "the game notes: level start 0"), 1u) << story.out;

  std::vector<std::string> scenes;
  for (const std::string& line : lines) {
    const auto at = line.find(R"("scene":")");
    if (at == std::string::npos) continue;
    const std::string name = line.substr(at + 9, line.size() - at - 11);
    if (std::find(scenes.begin(), scenes.end(), name) == scenes.end()) scenes.push_back(name);
  }
  EXPECT_EQ(pictured, scenes);
  // The last scene new to the run: it ends back at the pizzas, ready for the next one.
  EXPECT_EQ(scenes.back(), "10Eating");
}

}  // namespace
}  // namespace sim::test
