/*
 * Checks how the data folder is picked: an absolute first directory wins, otherwise .local/share
 * under an absolute home is used, and when neither is absolute the result is an empty path.
 */
#include "platform/prefs/user_data_directory.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UserDataDirectoryTest, PrefersXdgDataHomeThenHome) {
  const struct {
    std::string_view xdgDataHome, home;
    std::filesystem::path expected;
  } cases[] = {
      {"/data", "/home/kid", "/data/TinyKitchen"},
      {"", "/home/kid", "/home/kid/.local/share/TinyKitchen"},
      {"relative/data", "/home/kid", "/home/kid/.local/share/TinyKitchen"},
      {"", "", ""},
      {"", "relative", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UserDataDirectory("TinyKitchen", c.xdgDataHome, c.home), c.expected)
        << c.xdgDataHome << " | " << c.home;
  }
}

}  // namespace
}  // namespace engine
