#pragma once

#include <filesystem>
#include <string_view>

#include "app/sim/stop.h"

namespace sim {

// Makes the directory a run writes its pictures into and checks that it takes files, before the
// run starts rather than at its first picture. False with *stop set when it cannot be used; `what`
// names the pictures in the message ("screenshots", "film frames").
bool OpenPictureDirectory(const std::filesystem::path& directory, std::string_view what,
                          Stop* stop);

}  // namespace sim
