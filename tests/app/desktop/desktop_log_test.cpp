// The kitchen program's log: into a file of each run's own, with the last run's kept; on the
// terminal only when asked; a file that cannot be had costs one line and never the game.
#include "app/desktop/desktop_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "tests/platform/scratch.h"

namespace desktop {
namespace {

using engine::LogLevel;
using engine::test_support::FileNamesIn;
using engine::test_support::ReadFile;
using engine::test_support::ScratchDirectory;

// Returns an empty string when the part is found, so a failed comparison with "" prints the whole
// text that was searched.
std::string Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos ? "" : "'" + part + "' is not in:\n" + text;
}

// One run of the program as far as its log goes.
void PlayOnce(const std::filesystem::path& folder, const std::string& line, bool owner = true,
              std::ostream* terminal = nullptr) {
  // Declared before the route, which holds on to a terminal stream until it is destroyed at the
  // end of this function. Callers read the files only after that.
  std::ostringstream ignored;
  LogRoute route(false, terminal ? *terminal : ignored);
  route.OpenFile(folder, owner);
  route.Write(LogLevel::kInfo, line);
}

TEST(DesktopLog, TheTerminalHearsTheLogOnlyWhenAskedAndTheFileAlwaysHasItAll) {
  for (const bool toTerminal : {false, true}) {
    SCOPED_TRACE(toTerminal ? "--log-to-terminal" : "no flag");
    ScratchDirectory dir;
    std::ostringstream terminal;
    {
      // The inner scope ends the route before the file and the terminal text are read.
      LogRoute route(toTerminal, terminal);
      route.Write(LogLevel::kError, "before the folder is known");
      route.OpenFile(dir.path(), true);
      route.Write(LogLevel::kInfo, "Rewarded ad paid 1000 USD.");
      route.WriteToFileOnly(LogLevel::kError, "cannot open a window");
    }
    const std::string file = ReadFile(dir.path() / "kitchen.log");
    // Held lines come first, each line stamped and levelled.
    EXPECT_LT(file.find("Z error: before the folder is known\n"),
              file.find("Z info: Rewarded ad paid 1000 USD.\n"));
    EXPECT_EQ(Contains(file, "Z error: cannot open a window\n"), "");
    // Terminal lines carry the level but no time stamp, and the line given to WriteToFileOnly is
    // absent even when the terminal was asked for.
    EXPECT_EQ(terminal.str(), toTerminal ? "error: before the folder is known\n"
                                           "info: Rewarded ad paid 1000 USD.\n"
                                         : "");
  }
}

TEST(DesktopLog, EachRunStartsAfreshAndOnlyTheLastRunIsKeptBesideIt) {
  ScratchDirectory dir;
  PlayOnce(dir.path(), "first run");
  PlayOnce(dir.path(), "second run");
  // After the second run kitchen.log.1 holds the first run. The third moves the second run's file
  // over it, so the first is gone and two files remain.
  PlayOnce(dir.path(), "third run");
  EXPECT_EQ(FileNamesIn(dir.path()), (std::vector<std::string>{"kitchen.log", "kitchen.log.1"}));
  const std::string now = ReadFile(dir.path() / "kitchen.log");
  const std::string last = ReadFile(dir.path() / "kitchen.log.1");
  EXPECT_EQ(Contains(now, "third run"), "");
  EXPECT_EQ(now.find("second run"), std::string::npos);
  EXPECT_EQ(Contains(last, "second run"), "");
  EXPECT_EQ(last.find("first run"), std::string::npos);
}

TEST(DesktopLog, ASecondCopyOnTheFolderAddsToTheFirstCopysFile) {
  ScratchDirectory dir;
  std::ostringstream ignored;
  LogRoute first(false, ignored);
  first.OpenFile(dir.path(), true);
  first.Write(LogLevel::kInfo, "first copy starts");
  // Puts the first copy's line in the file before the second copy writes, which makes the order
  // checked below certain.
  first.Flush();
  // Without ownership the run neither moves the existing file aside nor empties it, so no
  // kitchen.log.1 appears and the first copy's open file stays the one both write to.
  PlayOnce(dir.path(), "second copy", /*owner=*/false);
  // Has to land after the second copy's line: the first copy must add at the file's present end,
  // not at the position where it last stopped writing.
  first.Write(LogLevel::kInfo, "first copy goes on");
  first.Flush();
  EXPECT_EQ(FileNamesIn(dir.path()), std::vector<std::string>{"kitchen.log"});
  const std::string file = ReadFile(dir.path() / "kitchen.log");
  EXPECT_LT(file.find("first copy starts"), file.find("second copy"));
  EXPECT_LT(file.find("second copy"), file.find("first copy goes on"));
}

TEST(DesktopLog, AFileThatCannotBeHadIsSaidOnceAndTheRunGoesOn) {
  const struct {
    const char* what;
    // Puts the obstacle into the scratch directory and returns the folder that the log is then
    // asked to use.
    std::function<std::filesystem::path(const std::filesystem::path&)> make;
    bool owner;
    const char* reason;
  } cases[] = {
      // The last run's file cannot be moved aside over a file of that name either.
      {"a folder in its place",
       [](const std::filesystem::path& dir) {
         std::filesystem::create_directory(dir / "kitchen.log");
         // A directory cannot be renamed over a regular file, so kitchen.log stays a directory and
         // opening it for writing fails.
         engine::test_support::WriteFile(dir / "kitchen.log.1", "in the way");
         return dir;
       },
       true, "Is a directory"},
      // A FIFO with no reader would hold the program before its window forever. Only a second
      // copy opens it where it is: the owner moves it aside.
      {"a FIFO in its place",
       [](const std::filesystem::path& dir) {
         ::mkfifo((dir / "kitchen.log").c_str(), 0600);
         return dir;
       },
       false, "not a regular file"},
      {"no such folder", [](const std::filesystem::path& dir) { return dir / "missing"; }, true,
       "No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory dir;
    const std::filesystem::path folder = c.make(dir.path());
    // PlayOnce does not ask for the log on the terminal, so whatever arrives here is the complaint
    // about the file and not a logged line.
    std::ostringstream terminal;
    PlayOnce(folder, "a line", c.owner, &terminal);
    // The obstacle is still there for a second run, which has to complain again for itself: two
    // runs, two lines.
    PlayOnce(folder, "another run's line", c.owner, &terminal);
    const std::string said = terminal.str();
    std::istringstream lines(said);
    // Every complaint must name the program, the full path and the system's or the log's own
    // reason, and say that play continues.
    for (std::string line; std::getline(lines, line);) {
      EXPECT_EQ(Contains(line, "kitchen: "), "");
      EXPECT_EQ(Contains(line, (folder / "kitchen.log").string()), "");
      EXPECT_EQ(Contains(line, c.reason), "");
      EXPECT_EQ(Contains(line, "the game plays on without a log file"), "");
    }
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2)
        << "one line for each run, none for each line logged";
  }
}

TEST(DesktopLog, ARunStopsWritingAtItsLimitAndSaysSoInTheFile) {
  ScratchDirectory dir;
  constexpr std::uintmax_t kLimit = 1000;
  std::ostringstream terminal;
  {
    LogRoute route(false, terminal, kLimit);
    route.OpenFile(dir.path(), true);
    // With its stamp and level each line takes 62 or 63 bytes, so 100 of them come to about 6,300
    // bytes, and some 16 fit within the limit of 1000.
    for (int i = 0; i < 100; ++i)
      route.Write(LogLevel::kError, "the same fault, every frame " + std::to_string(i));
  }
  const std::string file = ReadFile(dir.path() / "kitchen.log");
  // The spare 100 bytes have room for the closing line but not for a further ordinary line as
  // well, so the line that would cross the limit has to be left out.
  EXPECT_LE(file.size(), kLimit + 100) << "the limit and one closing line";
  EXPECT_EQ(Contains(file, "every frame 0\n"), "");
  EXPECT_EQ(Contains(file, "the log stops here: it has reached 1000 bytes in this run\n"), "");
  EXPECT_EQ(file.find("every frame 99"), std::string::npos);
  // The closing line goes to the file alone, as this route was not asked to use the terminal.
  EXPECT_EQ(terminal.str(), "");
}

}  // namespace
}  // namespace desktop
