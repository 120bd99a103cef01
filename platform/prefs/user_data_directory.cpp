/*
 * Picks the per-user data folder from two environment values by building a path; it neither
 * creates the folder nor checks that it exists.
 */
#include "platform/prefs/user_data_directory.h"

#include <cstdlib>

namespace engine {

std::filesystem::path UserDataDirectory(std::string_view appName, std::string_view xdgDataHome,
                                        std::string_view home) {
  const auto isAbsolute = [](std::string_view path) { return !path.empty() && path[0] == '/'; };
  // With "/data" and "game" this gives /data/game; an empty or relative value falls through to
  // home.
  if (isAbsolute(xdgDataHome)) return std::filesystem::path(xdgDataHome) / appName;
  if (isAbsolute(home)) return std::filesystem::path(home) / ".local" / "share" / appName;
  return {};
}

std::filesystem::path DefaultUserDataDirectory(std::string_view appName) {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives null, from which a string_view must not be built.
    return std::string_view(value ? value : "");
  };
  return UserDataDirectory(appName, variable("XDG_DATA_HOME"), variable("HOME"));
}

}  // namespace engine
