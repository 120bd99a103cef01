/*
 * Turns a text manifest of picture names and sizes into a table that gives a picture's natural
 * size by name. Load reads the file whole and passes it to Parse, which goes line by line and
 * reports a malformed line without giving up the rest. Bad input is logged rather than returned as
 * an error: the catalogue then holds fewer entries or none, and NaturalSize answers nullopt for a
 * missing name.
 */
#include "platform/render/file_picture_catalogue.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
// Accepts whole positive numbers only. from_chars stops at the first character it cannot use, so
// the check on end refuses "64px" and "1.5"; 0, -3 and values beyond int fail too. *out is written
// only on success.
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
  // Opening a directory as a stream can succeed on some systems, so the file type is checked as
  // well; the error_code overload keeps that check from throwing.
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
  // Split by hand: a stream per line cost more than the rest of the simulator's start.
  const auto isSpace = [](char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
  };
  FilePictureCatalogue catalogue;
  int lineNumber = 0;
  while (!text.empty()) {
    // Without a newline find gives npos, which min turns into the text's length, so a last line
    // with no line break is still parsed.
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    std::string_view words[4];
    size_t count = 0;
    // A fourth word is collected only to push count past 3: "star 64 32 x" gives 4 and is refused.
    for (size_t at = 0; at < line.size() && count < 4;) {
      while (at < line.size() && isSpace(line[at]))
        ++at;
      const size_t start = at;
      while (at < line.size() && !isSpace(line[at]))
        ++at;
      if (at > start) words[count++] = line.substr(start, at - start);
    }
    Vec2 size;
    const bool parsed = count == 3 && IsPictureName(words[0]) &&
                        ParseDimension(words[1], &size.x) && ParseDimension(words[2], &size.y);
    if (!parsed) {
      log.Error(std::string(source) + ":" + std::to_string(lineNumber) +
                ": expected \"name width height\", got \"" + std::string(line) +
                "\"; line skipped");
      continue;
    }
    // A name listed twice keeps the size from its last valid line.
    catalogue.sizes_[std::string(words[0])] = size;
  }
  return catalogue;
}

std::vector<std::string> FilePictureCatalogue::names() const {
  std::vector<std::string> all;
  all.reserve(sizes_.size());
  for (const auto& [name, size] : sizes_)
    all.push_back(name);
  return all;
}

std::optional<Vec2> FilePictureCatalogue::NaturalSize(std::string_view picture) const {
  const auto found = sizes_.find(picture);
  if (found == sizes_.end()) return std::nullopt;
  return found->second;
}

}  // namespace engine
