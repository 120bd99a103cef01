#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/sound_catalogue.h"

namespace engine {

// The list of the game's sounds that the build writes beside the sound files: one clip a line,
// "name file seconds" ("pop pop.wav 0.12"); '#' starts a comment line.
struct SoundManifest {
  struct Clip {
    std::string name;
    std::string file;  // a plain file name in the manifest's directory
    double duration;   // seconds
  };
  std::vector<Clip> clips;
  // One message per line that was left out, with its line number.
  std::vector<std::string> errors;
};

// Lines that do not parse, name a file outside the manifest's directory, or repeat a name are
// left out with an error; the rest stand.
SoundManifest ParseSoundManifest(std::string_view text);

// Timed, silent clips for every entry: for hosts that play no sound but must still know when
// each clip ends.
MemorySoundCatalogue SilentCatalogue(const SoundManifest& manifest);

}  // namespace engine
