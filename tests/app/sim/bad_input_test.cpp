/*
 * Runs the simulator with wrong command lines and wrong scripts, and compares its exit status,
 * standard error and standard output with what is expected. The bulk is one table walked by one
 * loop: the directory placeholder in a row is filled in, the row goes to RunSim or RunScript, and
 * the result must match to the letter. Separate tests take what does not suit a row: a directory
 * given as the script, a script past the size limit, and a script whose mistake follows lines that
 * would act. The last test runs nothing and compares the ranges in the documentation with the
 * counts in the code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "cake/selection/cake_selection_names.h"
#include "pizza/selection/pizza_selection.h"
#include "pizza/shape/shape_selection.h"
#include "tests/app/sim/sim_run.h"
#include "tests/platform/scratch.h"

namespace sim::test {
namespace {

using engine::test_support::ScratchDirectory;
using engine::test_support::WriteFile;

// One row of the table below. A row holds either arguments or a script; the very first holds
// neither, which runs the simulator with no arguments at all.
struct BadInput {
  std::vector<std::string> args;  // "{dir}" stands for a scratch directory
  // Also chooses the runner: when this is empty the row goes to RunSim, otherwise to RunScript. An
  // empty script therefore cannot be tested by a row.
  std::string script;             // standard input, for --script -
  // Compared as a whole, not as a fragment, so a change of wording in the simulator has to be made
  // here too. The loop adds the prefix and the closing newline.
  std::string message;            // the whole message after "kitchen-sim: "; "{dir}" as above
};

std::string Expand(std::string text, const std::string& dir) {
  // Each search starts again at the front of the text, so every placeholder is replaced, however
  // many there are. The loop ends only because a scratch path does not itself contain the
  // placeholder; 5 is the placeholder's length.
  for (size_t at; (at = text.find("{dir}")) != std::string::npos;)
    text.replace(at, 5, dir);
  return text;
}

// Every kind of bad input stops the run with status 2 and one line on standard error that names
// the problem, before anything is printed to standard output.
TEST(SimulatorBadInput, EachGetsOneLineAndStatusTwo) {
  // Numbering starts at 0, so the count is itself the first number out of range and count - 1 the
  // last one allowed. With a count of 10, the row would pass 10 and expect a message that gives 0
  // to 9. Taking both from the constants keeps the rows right when a menu grows.
  const std::string kPizzas = std::to_string(PizzaSelection::kPizzaCount);
  const std::string kLastPizza = std::to_string(PizzaSelection::kPizzaCount - 1);
  const std::string kShapes = std::to_string(ShapeSelection::kShapeCount);
  const std::string kLastShape = std::to_string(ShapeSelection::kShapeCount - 1);
  const std::string kCakes = std::to_string(cake_selection::kCakeCount);
  const std::string kLastCake = std::to_string(cake_selection::kCakeCount - 1);
  // Limits are tried just outside their edge: 86400001 is one past the most frames allowed,
  // 86400000, which equals 86400 seconds at the highest --fps of 1000. Entries of a list are
  // counted from 1, so in '1,,2' the empty one is entry 2. Messages about a script start with the
  // number of the offending line, also counted from 1, except the one for screenshot. Rows that
  // start with launch get as far as a running game, yet must still end with status 2 and print
  // nothing.
  const std::vector<BadInput> cases = {
      // The command line.
      {{},
       "",
       "nothing to do: give --script, --autoplay, --frames, --seconds or --monkey (see --help)"},
      {{"--bogus"}, "", "unknown option --bogus (see --help)"},
      {{"--frames", "1", "extra"}, "", "unexpected argument 'extra' (see --help)"},
      {{"--fps"}, "", "--fps needs a whole number from 1 to 1000"},
      {{"--fps", "0", "--frames", "1"}, "", "--fps needs a whole number from 1 to 1000, not '0'"},
      {{"--fps=6x", "--frames", "1"}, "", "--fps needs a whole number from 1 to 1000, not '6x'"},
      {{"--seed", "0", "--frames", "1"}, "", "--seed needs a whole number of 1 or more, not '0'"},
      {{"--frames", "1.5"}, "", "--frames needs a whole number from 0 to 86400000, not '1.5'"},
      {{"--frames", "86400001"},
       "",
       "--frames needs a whole number from 0 to 86400000, not '86400001'"},
      {{"--seconds", "nan"}, "", "--seconds needs a number of seconds from 0 to 86400, not 'nan'"},
      {{"--seconds", "86400.5"},
       "",
       "--seconds needs a number of seconds from 0 to 86400, not '86400.5'"},
      {{"--frames", "1", "--events", "--events"}, "", "--events is given more than once"},
      {{"--prefs", "--print-prefs"}, "", "--prefs needs a directory"},
      {{"--offline=1", "--frames", "1"}, "", "--offline takes no value"},
      {{"--parents-gate", "maybe", "--frames", "1"},
       "",
       "--parents-gate needs on or off, not 'maybe'"},
      {{"--narrate=yes", "--frames", "1"}, "", "--narrate takes no value"},
      {{"--narrate", "--frames", "1", "--events"},
       "",
       "--narrate tells the run in sentences; give it without --events, --scenes, --log, --input "
       "and --print-prefs"},
      {{"--print-prefs", "--narrate"},
       "",
       "--narrate tells the run in sentences; give it without --events, --scenes, --log, --input "
       "and --print-prefs"},
      {{"--narrate"},
       "",
       "nothing to do: give --script, --autoplay, --frames, --seconds or --monkey (see --help)"},
      {{"--frames", "1", "--film", "{dir}", "--film-every", "0"},
       "",
       "--film-every needs a number of seconds more than 0 and at most 3600, not '0'"},
      {{"--frames", "1", "--film", "{dir}", "--film-every", "3600.5"},
       "",
       "--film-every needs a number of seconds more than 0 and at most 3600, not '3600.5'"},
      {{"--frames", "1", "--film-every", "0.5"},
       "",
       "--film-every sets how often --film takes a picture; give both"},
      {{"--frames", "1", "--frames", "2"}, "", "--frames is given more than once"},
      {{"--frames", "1", "--seconds", "2"},
       "",
       "give only one of --script, --autoplay, --frames, --seconds and --monkey"},
      {{"--autoplay", "soup"}, "", "--autoplay needs pizza, cake or all, not 'soup'"},
      {{"--autoplay", "cake", "--rounds", "0"},
       "",
       "--rounds needs a whole number of 1 or more, not '0'"},
      // The ranges are the menus' own: one past the last pizza, shape or cake is refused.
      {{"--autoplay", "pizza", "--pizza", kPizzas},
       "",
       "--pizza needs a whole number from 0 to " + kLastPizza + ", not '" + kPizzas + "'"},
      {{"--autoplay", "pizza", "--pizza", "6," + kPizzas + ",0"},
       "",
       "--pizza needs a whole number from 0 to " + kLastPizza + " in each entry, not '" + kPizzas +
           "' (entry 2 of '6," + kPizzas + ",0')"},
      {{"--autoplay", "pizza", "--shape", kShapes},
       "",
       "--shape needs a whole number from 0 to " + kLastShape + ", not '" + kShapes + "'"},
      {{"--autoplay", "pizza", "--shape", "1,,2"},
       "",
       "--shape needs a whole number from 0 to " + kLastShape +
           " in each entry, not '' (entry 2 of '1,,2')"},
      {{"--autoplay", "pizza", "--shape=0,"},
       "",
       "--shape needs a whole number from 0 to " + kLastShape +
           " in each entry, not '' (entry 2 of '0,')"},
      {{"--autoplay", "cake", "--cake", "2,-1"},
       "",
       "--cake needs a whole number from 0 to " + kLastCake +
           " in each entry, not '-1' (entry 2 of '2,-1')"},
      {{"--autoplay", "cake", "--cake", kCakes},
       "",
       "--cake needs a whole number from 0 to " + kLastCake + ", not '" + kCakes + "'"},
      {{"--autoplay", "all", "--cake", "1," + kCakes},
       "",
       "--cake needs a whole number from 0 to " + kLastCake + " in each entry, not '" + kCakes +
           "' (entry 2 of '1," + kCakes + "')"},
      {{"--pizza", "1", "--frames", "1"},
       "",
       "--pizza, --shape, --cake and --rounds need --autoplay"},
      // The script file and the preferences directory.
      {{"--script", "{dir}/none.script"},
       "",
       "cannot read script {dir}/none.script: it does not exist"},
      {{"--prefs", "{dir}/file/prefs", "--frames", "1"},
       "",
       "cannot create preferences directory {dir}/file/prefs: Not a directory"},
      // The script's words.
      {{}, "launch\njump 3\n", "line 2: jump 3: unknown command 'jump'"},
      {{},
       "expect colour Box red",
       "line 1: expect colour Box red: unknown expectation; expect takes scene, active, pref, "
       "event, pages, picture, heard or log"},
      {{}, "launch\ntap\n", "line 2: tap: wrong number of arguments; usage: tap PATH"},
      {{},
       "drag Box",
       "line 1: drag Box: wrong number of arguments; usage: drag PATH PATH [SECONDS]"},
      {{}, "release now", "line 1: release now: wrong number of arguments; usage: release"},
      {{},
       "wait -1",
       "line 1: wait -1: SECONDS must be a number of seconds from 0 to 86400, not '-1'"},
      {{},
       "wait 1e9",
       "line 1: wait 1e9: SECONDS must be a number of seconds from 0 to 86400, not '1e9'"},
      // A drag this long would take more frames than an int holds.
      {{},
       "drag A B 1e12",
       "line 1: drag A B 1e12: SECONDS must be a number of seconds from 0 to 86400, not '1e12'"},
      {{},
       "frames ten",
       "line 1: frames ten: N must be a whole number from 0 to 86400000, not 'ten'"},
      {{}, "expect active Lamp 2", "line 1: expect active Lamp 2: 0|1 must be 0 or 1, not '2'"},
      {{},
       "expect pref Cash 1e3",
       "line 1: expect pref Cash 1e3: N must be a whole number, not '1e3'"},
      {{}, "key home", "line 1: key home: unknown key 'home'; the only key is back"},
      {{}, "tap \"Main Camera", "line 1: tap \"Main Camera: a quote is not closed"},
      {{}, "launch\nscreenshot shot.png", "screenshot needs the renderer"},
      // What the script asks of the running game.
      {{}, "tap Box", "line 1: tap Box: the game is not running yet; start the script with launch"},
      {{}, "launch\nlaunch", "line 2: launch: the game is already running; use load NAME"},
      {{},
       "launch\ntap Nothing",
       "line 2: tap Nothing: no object \"Nothing\" in scene \"Workbench\""},
      {{},
       "launch\nexpect active Canvas/Nothing 1",
       "line 2: expect active Canvas/Nothing 1: no object \"Canvas/Nothing\" in scene "
       "\"Workbench\""},
      {{},
       "launch\nclick Label",
       "line 2: click Label: \"Label\" names 2 objects in scene \"Workbench\"; give its path from "
       "the root, e.g. Canvas/LampButton/Label"},
      {{},
       "launch\nload Nowhere",
       "line 2: load Nowhere: no scene \"Nowhere\" in the build (it has \"Workbench\", \"Shelf\")"},
      {{}, "launch\nrelease", "line 2: release: no finger is down; press first"},
      {{}, "launch\nmove Box", "line 2: move Box: no finger is down; press first"},
      {{},
       "launch\npress Box\ntap Tray",
       "line 3: tap Tray: a finger is already down; release it first"},
  };
  for (const BadInput& c : cases) {
    // A new directory for each row, so that nothing one row leaves behind can change the result of
    // the next.
    ScratchDirectory scratch;
    const std::string dir = scratch.path().string();
    // A plain file where a row wants a parent directory: creating {dir}/file/prefs must then fail
    // with "Not a directory". The none.script of another row is left out on purpose.
    WriteFile(scratch.path() / "file", "not a directory");
    std::vector<std::string> args;
    for (const auto& a : c.args)
      args.push_back(Expand(a, dir));
    // The arguments and the expected message are expanded with the same dir, so a path quoted in
    // the message matches the one passed in.
    const SimResult result = c.script.empty() ? RunSim(args) : RunScript(c.script, args);
    // Names the failing row in the test's output, since all the rows share the checks below.
    const std::string shown = c.script.empty() ? testing::PrintToString(c.args) : c.script;
    EXPECT_EQ(result.status, 2) << shown;
    // Equality also proves that there is just one line: a second message, or a warning before this
    // one, would fail the row.
    EXPECT_EQ(result.err, "kitchen-sim: " + Expand(c.message, dir) + "\n") << shown;
    EXPECT_EQ(result.out, "") << shown;
  }
}

// The path exists but is not a file that can be read as text, unlike the missing script in the
// table, which is reported as not existing.
TEST(SimulatorBadInput, ScriptThatCannotBeReadIsRefused) {
  ScratchDirectory scratch;  // a directory in place of the script
  const SimResult result = RunSim({"--script", scratch.path().string()});
  EXPECT_EQ(result.status, 2);
  ASSERT_EQ(result.errLines().size(), 1u) << result.err;
  // Only the start of the line is fixed here; the reason that follows the path is left open. The
  // count of lines above still holds the message to one.
  EXPECT_TRUE(result.err.starts_with("kitchen-sim: cannot read script " + scratch.path().string()))
      << result.err;
}

// A stream that never ends (or a script of more than 16 MiB) is refused once it passes the size a
// script may have, not read until memory runs out.
TEST(SimulatorBadInput, AScriptOnStandardInputPastSixteenMebibytesIsRefused) {
  // Built from a well-formed command, so the length is what gets refused and not a word in it. The
  // line is 9 bytes long and the loop stops at the first size above 16777216: after 1864136 lines,
  // which is 16777224 bytes, 8 past the limit.
  std::string endless;
  while (endless.size() <= (16u << 20))
    endless += "frames 1\n";
  const SimResult result = RunSim({"--script", "-"}, endless);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "kitchen-sim: the script on standard input is longer than 16 MiB\n");
  EXPECT_EQ(result.out, "");
}

// A mistake on the last line is found before the first runs: nothing is played or saved.
TEST(SimulatorBadInput, WholeScriptIsCheckedBeforeAnythingRuns) {
  ScratchDirectory scratch;
  // Only named, not created: if the directory exists after the run, the simulator has made it.
  const auto prefs = scratch.path() / "prefs";
  const SimResult result = RunScript("launch\nclick LampButton\nexpect pref LampToggles one\n",
                                     {"--prefs", prefs.string(), "--events"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_FALSE(std::filesystem::exists(prefs));
}

// The simulator's page says the ranges of --pizza, --shape and --cake; they are the menus' own.
TEST(SimulatorBadInput, ThePageGivesTheRangesThatTheMenusCount) {
  std::ifstream file(std::filesystem::path(TK_SOURCE_DIR) / "docs" / "simulator.md");
  ASSERT_TRUE(file) << "docs/simulator.md";
  // The braces keep this from being parsed as the declaration of a function, which the same line
  // with parentheses could be.
  const std::string page{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const std::pair<const char*, int> menus[] = {{"--pizza", PizzaSelection::kPizzaCount},
                                               {"--shape", ShapeSelection::kShapeCount},
                                               {"--cake", cake_selection::kCakeCount}};
  for (const auto& [option, count] : menus) {
    const std::string range =
        "`" + std::string(option) + " N` (0\u2013" + std::to_string(count - 1) + ")";
    EXPECT_NE(page.find(range), std::string::npos) << "docs/simulator.md should say " << range;
  }
}

}  // namespace
}  // namespace sim::test
