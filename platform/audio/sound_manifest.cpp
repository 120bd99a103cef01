#include "platform/audio/sound_manifest.h"

#include <algorithm>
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

// A plain decimal, "12" or "0.044989": what the manifest writer prints. Read digit by digit
// rather than with the floating-point from_chars, which the web toolchain's library lacks, and
// rather than strtod, whose decimal point follows the locale.
bool ParseSeconds(std::string_view text, double* seconds) {
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (whole.empty() || !digits(whole) || !digits(fraction)) return false;
  if (point != std::string_view::npos && fraction.empty()) return false;
  // Each part as a whole number, then one division: exact for every length a clip can have.
  const auto number = [](std::string_view part) {
    double value = 0;
    for (const char c : part)
      value = value * 10 + (c - '0');
    return value;
  };
  const double value = number(whole) + number(fraction) / std::pow(10.0, fraction.size());
  *seconds = value;
  return std::isfinite(value);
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
