/*
 * Runs the simulator in-process over the workbench scenes and checks the three things a caller can
 * see: exit status, standard output and standard error. Most tests hand a script to RunScript,
 * which puts "--script -" before the other options and feeds the text as standard input; the rest
 * choose their own flags through RunSim, or call RunSimulator directly to prepare the output
 * stream first. The statuses expected are 0 when the run holds, 1 for a false expectation and 2
 * when something could not be done. Runs within a test share state through a preferences directory
 * on disk or through vectors that the plugin lambdas capture by reference.
 */
#include "app/sim/simulator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "tests/app/sim/sim_run.h"
#include "tests/platform/scratch.h"

namespace sim::test {
namespace {

using engine::test_support::FileNamesIn;
using engine::test_support::ReadFile;
using engine::test_support::ScratchDirectory;
using engine::test_support::WriteFile;

TEST(Simulator, ScriptThatHoldsExitsZeroAndSaysNothing) {
  // The script's own layout is under test too: a blank first line, indentation, a comment line, a
  // quoted path and a comment after a command must all parse. The "frames 1" after the ShelfButton
  // click is needed because the scene changes on the frame after the release.
  const SimResult result = RunScript(R"(
    # switch the lamp off and on again
    launch
    expect scene Workbench
    click LampButton
    expect active Lamp 0
    tap "Canvas/LampButton"   # a tap reaches the button too
    expect active Lamp 1
    expect pref LampToggles 2
    expect event LampToggled
    drag Box Tray 0.25
    expect pref BoxOnTray 1
    click ShelfButton
    frames 1
    expect scene Shelf
    expect active Jar 1
    key back
    wait 0.5
    expect scene Workbench
  )");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, "");
}

// A false expectation stops the run with status 1 and one line: where, what, expected, actual.
TEST(Simulator, FalseExpectationNamesTheLineTheCommandAndBothValues) {
  // The expected values come from the one LampButton click before the command: Lamp is inactive,
  // LampToggles is 1, and one event and one log line exist. Changing that opening, or what the
  // button logs, changes the counts in these messages.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"expect scene Shelf", R"(expected scene "Shelf", actual scene "Workbench")"},
      {"expect active Lamp 1", "expected 1, actual 0"},
      {"expect pref LampToggles 3", "expected 3, actual 1"},
      {"expect pref \"Never Set\" 0", "expected 0, actual not set"},
      {"expect event ShelfOpened",
       R"(expected event "ShelfOpened", actual not logged (1 events so far))"},
      {"expect log \"Never said\"",
       R"(expected a log line with "Never said", actual none (1 lines so far))"},
      // click insists on the named object taking the press; tap would have pressed regardless.
      {"click Canvas/LampButton/Label",
       R"(expected the press to be taken by "Canvas/LampButton/Label", )"
       R"(actual it was taken by "Canvas/LampButton")"},
      {"click Lamp", R"(expected the press to be taken by "Lamp", actual it hit nothing)"},
  };
  for (const auto& [command, values] : cases) {
    // The lamp is off, switched once; the run stops at line 4 and never reaches line 5.
    const SimResult result =
        RunScript("launch\nclick LampButton\nframes 1\n" + command + "\nlaunch\n");
    EXPECT_EQ(result.status, 1) << command;
    // The command is echoed exactly as the script wrote it, quotes included, so the whole of
    // standard error can be compared.
    EXPECT_EQ(result.err, "kitchen-sim: line 4: " + command + ": " + values + "\n");
    EXPECT_EQ(result.out, "");
  }
}

TEST(Simulator, PreferencesPersistBetweenRunsAndPrintSortedAfterTheRun) {
  ScratchDirectory scratch;
  // The test does not create "saves" itself, so the first run also covers a preferences directory
  // that is not there yet.
  const std::string dir = (scratch.path() / "saves").string();
  const SimResult first =
      RunScript("launch\nclick LampButton\ndrag Box Tray\n", {"--prefs", dir, "--print-prefs"});
  ASSERT_EQ(first.status, 0) << first.err;
  // LampToggles is set first, by the click, and BoxOnTray afterwards, by the drag; the reverse
  // order here shows that the keys are sorted and not listed as written.
  EXPECT_EQ(first.outLines(), (std::vector<std::string>{R"({"key":"BoxOnTray","value":1})",
                                                        R"({"key":"LampToggles","value":1})"}));

  // The second run sees the first run's values before it launches.
  const SimResult second = RunScript(
      "expect pref LampToggles 1\nlaunch\nclick LampButton\nexpect pref LampToggles 2\n"
      "expect pref BoxOnTray 7\n",
      {"--prefs=" + dir, "--print-prefs"});
  // The last expectation is false on purpose, as BoxOnTray is 1 and not 7. It makes the run fail
  // after LampToggles has gone from 1 to 2, so the lines below can show that the new value is
  // still printed.
  EXPECT_EQ(second.status, 1);
  // Printed after a failed run too: what was saved is part of what went wrong.
  EXPECT_EQ(second.outLines(), (std::vector<std::string>{R"({"key":"BoxOnTray","value":1})",
                                                         R"({"key":"LampToggles","value":2})"}));
  // Printing alone runs nothing.
  const SimResult printed = RunSim({"--prefs", dir, "--print-prefs"});
  EXPECT_EQ(printed.status, 0);
  // Matching the failed run's output shows that its values had reached the disk, and that printing
  // left them as they were.
  EXPECT_EQ(printed.out, second.out);

  // Without --prefs nothing outlives the run.
  EXPECT_EQ(RunScript("launch\nclick LampButton\nexpect pref LampToggles 1\n").status, 0);
  // With no store and no launch the key was never set, so the expectation fails, although the run
  // just before counted a toggle.
  EXPECT_EQ(RunScript("expect pref LampToggles 1\n").status, 1);
}

TEST(Simulator, OutputLinesHaveTheDocumentedShape) {
  const SimResult result = RunScript(
      "launch\nclick LampButton\npress Box\nmove Tray\nrelease\ntap Lamp\n"
      "click ShelfButton\nframes 1\n",
      {"--events", "--scenes", "--input", "--log"});
  ASSERT_EQ(result.status, 0) << result.err;
  // Time starts at 0.000 with the launch and moves 1/60 s a frame. A click or tap takes two
  // frames, press then release, so LampButton is pressed at 0.017 and released at 0.033. Within a
  // frame the input line comes before the log line and event it causes. ShelfOpened is logged on
  // frame 9 (0.150), and the shelf loads on frame 10 (0.167), the one "frames 1" adds.
  EXPECT_EQ(result.outLines(),
            (std::vector<std::string>{
                R"({"t":0.000,"scene":"Workbench"})",
                R"({"t":0.017,"input":"press","object":"LampButton"})",
                R"({"t":0.033,"input":"release","object":"LampButton"})",
                R"({"t":0.033,"level":"info","msg":"LampButton switched Lamp off"})",
                R"({"t":0.033,"event":"LampToggled"})",
                R"({"t":0.050,"input":"press","object":"Box"})",
                R"({"t":0.067,"input":"drag","object":"Box"})",
                R"({"t":0.083,"input":"release","object":"Box"})",
                R"({"t":0.083,"event":"BoxOnTray"})",
                R"({"t":0.100,"input":"press","object":null})",  // lamp is off
                R"({"t":0.117,"input":"release","object":null})",
                R"({"t":0.133,"input":"press","object":"ShelfButton"})",
                R"({"t":0.150,"input":"release","object":"ShelfButton"})",
                R"({"t":0.150,"event":"ShelfOpened"})",
                R"({"t":0.167,"scene":"Shelf"})",
            }));
}

TEST(Simulator, DumpGivesTheObjectTreeWithComponentTypeNames) {
  // Both dumps carry 0.250, as dumping does not advance the game. Given a path, dump writes that
  // object with its children; without one it starts from the scene's top-level objects.
  const SimResult result = RunScript("launch\nwait 0.25\ndump Canvas/LampButton\ndump\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = result.outLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(
      lines[0],
      R"({"t":0.250,"dump":[{"name":"LampButton","active":true,"activeSelf":true,)"
      R"("position":[-2.778,-3.889,0.000],"components":["Image","workbench::WorkbenchButton"],)"
      R"("children":[{"name":"Label","active":true,"activeSelf":true,)"
      R"("position":[-2.778,-3.889,0.000],"components":["Text"],"children":[]}]}]})");
  // Only the start of the full tree is compared, so objects added later in the workbench do not
  // break the test. The engine's own components appear without a namespace, while the workbench's
  // keep theirs.
  EXPECT_TRUE(lines[1].starts_with(
      R"({"t":0.250,"dump":[{"name":"Main Camera","active":true,"activeSelf":true,)"
      R"("position":[0.000,0.000,-10.000],"components":["Camera"],"children":[]},)"))
      << lines[1];
  EXPECT_NE(lines[1].find(R"("components":["Image","TouchArea","workbench::Draggable"])"),
            std::string::npos);
}

TEST(Simulator, CorruptPreferencesAreSetAsideAndTheRunGoesOn) {
  for (const bool withLog : {true, false}) {
    ScratchDirectory scratch;
    // The closing brace is missing, so the file does not parse. The script then expects
    // LampToggles to be 1 after one click: the run starts from empty preferences, and a count of 5
    // would mean the damaged 4 had been picked up.
    WriteFile(scratch.path() / "prefs.json", "{\"LampToggles\": 4");
    std::vector<std::string> args = {"--prefs", scratch.path().string()};
    if (withLog) args.push_back("--log");
    const SimResult result =
        RunScript("launch\nclick LampButton\nexpect pref LampToggles 1\n", args);
    EXPECT_EQ(result.status, 0) << result.err;
    // The damaged text must survive byte for byte under the new name, while prefs.json is written
    // afresh beside it.
    EXPECT_EQ(ReadFile(scratch.path() / "prefs.json.corrupt"), "{\"LampToggles\": 4");
    EXPECT_EQ(FileNamesIn(scratch.path()),
              (std::vector<std::string>{"prefs.json", "prefs.json.corrupt", "prefs.lock"}));
    // With --log the error is a log line; without, it still reaches standard error.
    const std::string expected = withLog ? R"({"t":0.000,"level":"error","msg":"preferences file )"
                                         : "kitchen-sim: error at 0.000 s: preferences file ";
    const std::string& where = withLog ? result.out : result.err;
    // The message holds the scratch path, which differs between runs, so only its beginning and
    // the words "is corrupt" are checked. It must also be the first thing on its stream.
    EXPECT_TRUE(where.starts_with(expected)) << where;
    EXPECT_NE(where.find("is corrupt"), std::string::npos) << where;
  }
}

TEST(Simulator, HelpPrintsUsageAndSucceeds) {
  const SimResult result = RunSim({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out.starts_with("usage: kitchen-sim")) << result.out;
  EXPECT_EQ(result.err, "");
}

// The renderer plugs in here; the runner hands it the engine and the file the script named.
TEST(Simulator, ScreenshotGoesToTheRendererThatIsPluggedIn) {
  std::vector<std::string> taken;
  Plugins plugins;
  plugins.screenshot = [&](engine::Engine& e,
                           const std::filesystem::path& file) -> std::optional<std::string> {
    // The plugin's return value is its verdict: nullopt means the picture was taken, and a string
    // is the reason it was not, which the runner puts after the line number and command.
    if (file.extension() != ".png") return "screenshots are PNG files";
    taken.push_back(e.sceneName() + ":" + file.string());
    return std::nullopt;
  };
  // RunSim takes the plugins by value, so the same set serves both runs. The lambda writes no
  // file; it records the scene and path, which shows that the script's path arrives unchanged.
  const SimResult ok = RunSim({"--script", "-"}, "launch\nscreenshot out/first.png\n", plugins);
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(taken, std::vector<std::string>{"Workbench:out/first.png"});
  const SimResult refused = RunSim({"--script", "-"}, "launch\nscreenshot out.bmp\n", plugins);
  // A refused picture gives 2, not the 1 of a false expectation, so a caller can tell the two
  // apart.
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "kitchen-sim: line 2: screenshot out.bmp: screenshots are PNG files\n");
}

// The film follows game time, not frames: at 60 fps a picture every 0.5 s; at 4 fps every 0.1 s,
// whose frames step over some of the film's times, one picture on each frame, numbered by the
// first film time it reached, never two for one frame.
TEST(Simulator, TheFilmTakesAPictureAtEachStepOfGameTimeNamedInOrder) {
  struct Case {
    std::string fps, every;
    std::vector<std::string> names;
  };
  // A name holds the film step, the frame's game time and the scene. At 4 fps with a step of 0.1
  // s, the frame at 0.250 passes steps 1 and 2 and is named 00001; the frame at 0.500 reaches 3, 4
  // and 5 and is named 00003. Step 5 falls exactly on that frame and counts as reached, so the
  // next name starts with 00006. The end of the run, 2.000, is pictured too.
  const std::vector<Case> cases = {
      {"60",
       "0.5",
       {"00000-0000.000-Workbench.png", "00001-0000.500-Workbench.png",
        "00002-0001.000-Workbench.png", "00003-0001.500-Workbench.png",
        "00004-0002.000-Workbench.png"}},
      {"4",
       "0.1",
       {"00000-0000.000-Workbench.png", "00001-0000.250-Workbench.png",
        "00003-0000.500-Workbench.png", "00006-0000.750-Workbench.png",
        "00008-0001.000-Workbench.png", "00011-0001.250-Workbench.png",
        "00013-0001.500-Workbench.png", "00016-0001.750-Workbench.png",
        "00018-0002.000-Workbench.png"}},
  };
  for (const Case& c : cases) {
    ScratchDirectory film;
    std::vector<std::string> names;
    Plugins plugins;
    plugins.screenshot = [&](engine::Engine&,
                             const std::filesystem::path& file) -> std::optional<std::string> {
      EXPECT_EQ(file.parent_path(), film.path());
      names.push_back(file.filename().string());
      return std::nullopt;
    };
    const SimResult run = RunSim(
        {"--fps", c.fps, "--seconds", "2", "--film", film.path().string(), "--film-every", c.every},
        {}, plugins);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(names, c.names) << "at " << c.fps << " fps every " << c.every << " s";
  }
}

// Whatever could not be done ends the run with a failure and one line saying why, never with 0.
TEST(Simulator, PicturesOrOutputThatCannotBeWrittenAndAnUnreadableScriptFailTheRun) {
  ScratchDirectory shots;
  Plugins failing;
  failing.screenshot = [](engine::Engine&, const std::filesystem::path&) {
    return std::optional<std::string>("the disk is full");
  };
  const SimResult unpictured =
      RunSim({"--frames", "120", "--screenshot", shots.path().string()}, {}, failing);
  EXPECT_EQ(unpictured.status, 2);
  EXPECT_NE(unpictured.err.find("kitchen-sim: screenshot of Workbench not written: the disk is "
                                "full\n"),
            std::string::npos)
      << unpictured.err;

  Plugins closedInput;
  // An empty input stream looks just like a script without commands; the reason returned here is
  // what turns it into a failure.
  closedInput.inputProblem = [] { return std::optional<std::string>("it is closed"); };
  const SimResult unread = RunSim({"--script", "-"}, "", closedInput);
  EXPECT_EQ(unread.status, 2);
  EXPECT_EQ(unread.err, "kitchen-sim: cannot read the script from standard input: it is closed\n");

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"},
        std::vector<std::string>{"--script", "-", "--events"}}) {
    // RunSim makes its own output stream, so this calls RunSimulator directly with one that is
    // already broken. The script itself would hold, which leaves the output as the only cause of
    // status 2.
    std::istringstream in("launch\nclick LampButton\n");
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);  // as a closed pipe or a full disk leaves it
    EXPECT_EQ(RunSimulator(args, workbench::WorkbenchBuildList(), {in, out, err}, {}), 2);
    // The events run has several lines to write, yet the failure is reported once.
    EXPECT_EQ(err.str(), "kitchen-sim: cannot write to standard output\n");
  }
}

}  // namespace
}  // namespace sim::test
