#include "platform/audio/sound_manifest.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

namespace engine {

namespace {
// Only a bare file name: the manifest must not reach outside its own directory.
bool IsPlainFileName(std::string_view file) {
  return !file.empty() && file != "." && file != ".." &&
         file.find_first_of("/\\:") == std::string_view::npos;
}

bool ParseSeconds(const std::string& text, double* seconds) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, *seconds);
  return error == std::errc() && stop == end && std::isfinite(*seconds) && *seconds >= 0;
}
}  // namespace

SoundManifest ParseSoundManifest(std::string_view text) {
  SoundManifest manifest;
  std::set<std::string, std::less<>> names;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream fields(line);
    SoundManifest::Clip clip;
    std::string seconds, extra;
    if (!(fields >> clip.name) || clip.name.front() == '#') continue;
    const auto fail = [&](const std::string& why) {
      manifest.errors.push_back("sound manifest line " + std::to_string(number) + ": " + why);
    };
    if (!(fields >> clip.file >> seconds) || (fields >> extra)) {
      fail("expected 'name file seconds', got '" + line + "'");
    } else if (!IsPlainFileName(clip.file)) {
      fail("'" + clip.file + "' is not a file name in the manifest's directory");
    } else if (!ParseSeconds(seconds, &clip.duration)) {
      fail("'" + seconds + "' is not a length in seconds");
    } else if (!names.insert(clip.name).second) {
      fail("'" + clip.name + "' is listed twice; the first stands");
    } else {
      manifest.clips.push_back(std::move(clip));
    }
  }
  return manifest;
}

MemorySoundCatalogue SilentCatalogue(const SoundManifest& manifest) {
  MemorySoundCatalogue catalogue;
  for (const SoundManifest::Clip& clip : manifest.clips)
    catalogue.Add(clip.name, clip.duration);
  return catalogue;
}

}  // namespace engine
