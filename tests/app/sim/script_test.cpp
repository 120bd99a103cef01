/*
 * Checks how script text becomes commands: SplitWords breaks one line into words, and ParseScript
 * turns a whole script into Command records that carry their line, verb, text and arguments.
 */
#include "app/sim/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sim {
namespace {

TEST(ScriptWords, QuotesGroupAndUnquotedHashStartsAComment) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"tap Box", {"tap", "Box"}},
      {"  tap\t\tBox  ", {"tap", "Box"}},
      {"tap \"Main Camera\"", {"tap", "Main Camera"}},
      {R"(expect pref "say \"hi\" \\ bye" 1)", {"expect", "pref", R"(say "hi" \ bye)", "1"}},
      {R"(expect pref "" 0)", {"expect", "pref", "", "0"}},
      {R"(tap Canvas/"Play Button")", {"tap", "Canvas/Play Button"}},
      {"tap Box # the brown one", {"tap", "Box"}},
      {"tap Box#2", {"tap", "Box#2"}},
      {"tap \"#1\"", {"tap", "#1"}},
      {"# only a comment", {}},
      {"", {}},
  };
  for (const auto& [line, words] : cases) {
    std::string error;
    const auto split = SplitWords(line, &error);
    // An empty list is a success for blank and comment lines, so the test asks whether there is a
    // result, not whether it holds words.
    ASSERT_TRUE(split) << line << ": " << error;
    EXPECT_EQ(*split, words) << line;
  }
}

TEST(ScriptParse, KeepsLineNumbersAcrossCommentsBlankLinesAndWindowsLineEnds) {
  std::vector<Command> commands;
  // ParseScript's result tests true on failure, the opposite of SplitWords.
  ASSERT_FALSE(
      ParseScript("# tour\r\n\r\nlaunch\r\n  drag Box Tray 0.25 \r\nexpect pref "
                  "\"Level 3\" -4\r\ndump",
                  &commands));
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[0].verb, Verb::kLaunch);
  EXPECT_EQ(commands[1].line, 4);
  EXPECT_EQ(commands[1].text, "drag Box Tray 0.25");
  ASSERT_EQ(commands[1].args.size(), 3u);
  EXPECT_EQ(commands[1].args[1].text, "Tray");
  // Exact comparison works because 0.25 has an exact binary form.
  EXPECT_EQ(commands[1].args[2].number, 0.25);
  EXPECT_EQ(commands[2].verb, Verb::kExpectPref);
  EXPECT_EQ(commands[2].args[0].text, "Level 3");
  EXPECT_EQ(commands[2].args[1].number, -4);
  EXPECT_EQ(commands[3].verb, Verb::kDump);
  EXPECT_TRUE(commands[3].args.empty());
}

}  // namespace
}  // namespace sim
