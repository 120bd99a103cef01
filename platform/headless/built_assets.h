#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/sound_catalogue.h"
#include "platform/log/log.h"
#include "platform/render/file_picture_catalogue.h"

namespace engine {

// What a host without a screen or a sound card still needs to know of the assets the build
// made: every picture's natural size and every sound's length (as silent, timed clips).
struct BuiltAssets {
  std::unique_ptr<FilePictureCatalogue> pictures;
  std::unique_ptr<MemorySoundCatalogue> sounds;
};

// Reads assets/pictures/manifest.txt and assets/sounds/manifest.txt under the directory. What
// cannot be read is logged at error level and left empty.
BuiltAssets LoadBuiltAssets(const std::filesystem::path& assetsDirectory, Log& log);

}  // namespace engine
