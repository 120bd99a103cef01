#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/picture_catalogue.h"

namespace engine {

// The pictures the build made, read from the manifest it wrote beside them. Each line is
// "name width height" (natural size in design pixels); '#' starts a comment line.
class FilePictureCatalogue : public PictureCatalogue {
 public:
  static constexpr std::string_view kManifestName = "manifest.txt";

  // A manifest that cannot be read gives an empty catalogue; a line that does not parse is
  // skipped. Both are logged at error level.
  static FilePictureCatalogue Load(const std::filesystem::path& manifest, Log& log);
  // The same from the manifest's text; source names it in error lines.
  static FilePictureCatalogue Parse(std::string_view text, std::string_view source, Log& log);

  std::optional<Vec2> NaturalSize(std::string_view picture) const override;
  size_t size() const { return sizes_.size(); }
  // Every picture's name, in the manifest's sorted order.
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Vec2, std::less<>> sizes_;
};

// True for a name that can stand for a file in the pictures directory: letters, digits, '_' and
// '-' only, so that no name from scene data can reach outside it.
bool IsPictureName(std::string_view name);

}  // namespace engine
