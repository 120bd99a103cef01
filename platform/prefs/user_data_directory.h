#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Where a desktop host keeps an application's saved data: $XDG_DATA_HOME/<app>, else
// $HOME/.local/share/<app>. Empty when neither variable gives an absolute path.
std::filesystem::path DefaultUserDataDirectory(std::string_view appName);

// The same rule on given values (empty for an unset variable); a relative XDG_DATA_HOME is
// ignored, as the XDG base directory rules require.
std::filesystem::path UserDataDirectory(std::string_view appName, std::string_view xdgDataHome,
                                        std::string_view home);

}  // namespace engine
