#include "platform/render/file_picture_catalogue.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
bool ParseDimension(std::string_view word, float* out) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value <= 0) return false;
  *out = static_cast<float>(value);
  return true;
}
}  // namespace

bool IsPictureName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!allowed) return false;
  }
  return true;
}

FilePictureCatalogue FilePictureCatalogue::Load(const std::filesystem::path& manifest, Log& log) {
  std::error_code ignored;
  std::ifstream in(manifest, std::ios::binary);
  if (!in || !std::filesystem::is_regular_file(manifest, ignored)) {
    log.Error("cannot read the picture manifest " + manifest.string() +
              "; pictures have no natural size");
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), manifest.string(), log);
}

FilePictureCatalogue FilePictureCatalogue::Parse(std::string_view text, std::string_view source,
                                                 Log& log) {
  FilePictureCatalogue catalogue;
  int lineNumber = 0;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    std::istringstream words(line);
    std::string name, width, height, extra;
    Vec2 size;
    words >> name >> width >> height;
    const bool parsed = !words.fail() && !(words >> extra) && IsPictureName(name) &&
                        ParseDimension(width, &size.x) && ParseDimension(height, &size.y);
    if (!parsed) {
      log.Error(std::string(source) + ":" + std::to_string(lineNumber) +
                ": expected \"name width height\", got \"" + line + "\"; line skipped");
      continue;
    }
    catalogue.sizes_[name] = size;
  }
  return catalogue;
}

std::optional<Vec2> FilePictureCatalogue::NaturalSize(std::string_view picture) const {
  const auto found = sizes_.find(picture);
  if (found == sizes_.end()) return std::nullopt;
  return found->second;
}

}  // namespace engine
