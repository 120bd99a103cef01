/*
 * Joins fixed names onto an assets directory to form the picture and font paths, without checking
 * that they exist.
 */
#include "platform/backends/sdl/render_assets.h"

namespace engine {

RenderAssets RenderAssetsIn(const std::filesystem::path& assetsDirectory) {
  return {assetsDirectory / "pictures", assetsDirectory / "fonts" / "Andika-Regular.ttf"};
}

RenderAssets BuiltRenderAssets() {
  return RenderAssetsIn(TK_BUILT_ASSETS_DIR);
}

}  // namespace engine
