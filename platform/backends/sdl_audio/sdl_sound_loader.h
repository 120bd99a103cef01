#pragma once

#include <filesystem>

#include "platform/audio/sound_catalogue.h"
#include "platform/log/log.h"

namespace engine {

// Where this build wrote the manifest of the game's sounds.
std::filesystem::path BuiltSoundManifest();

// Loads the clips a sound manifest lists (WAV files beside it), converted to the format that
// SdlAudioBackend mixes. A clip's length is that of its samples. Whatever fails to load is
// logged at error level and left out; the rest still play.
MemorySoundCatalogue LoadSdlSounds(const std::filesystem::path& manifest, Log& log);

}  // namespace engine
