#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Log, EveryMessageReachesItsSinksAsOneLine) {
  Log log;
  std::vector<std::string> lines;
  log.AddSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  log.Error(std::string("cannot read /tmp/odd\nname\t\x1b[31m\r\x7f") + '\0' + "end");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "cannot read /tmp/odd\\nname\\t\\x1b[31m\\r\\x7f\\x00end");
  // Printable text, backslashes and UTF-8 are left as they are.
  log.Info("C:\\games \xc3\xa9t\xc3\xa9");
  EXPECT_EQ(lines[1], "C:\\games \xc3\xa9t\xc3\xa9");
}

}  // namespace
}  // namespace engine
