#pragma once

#include <filesystem>

namespace engine {

// Where a renderer finds what it draws.
struct RenderAssets {
  std::filesystem::path pictures;  // directory of <picture name>.png and the manifest
  std::filesystem::path font;      // the TrueType font for text
};

// The layout the build writes under an assets directory: pictures/ and fonts/Andika-Regular.ttf.
RenderAssets RenderAssetsIn(const std::filesystem::path& assetsDirectory);
// The assets this build wrote (<build directory>/assets).
RenderAssets BuiltRenderAssets();

}  // namespace engine
