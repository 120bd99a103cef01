#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backends/sdl/font_atlas.h"
#include "platform/backends/sdl/picture_decoder.h"
#include "platform/backends/sdl/render_assets.h"
#include "platform/backends/sdl/rgba_image.h"
#include "platform/log/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/letterbox.h"
#include "platform/render/picture_geometry.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// The font read and baked, or why it could not be; pure work on memory, so a host may do it on
// another thread while it opens its window.
struct LoadedFont {
  std::unique_ptr<FontAtlas> atlas;
  std::string error;
};
LoadedFont LoadFont(const std::filesystem::path& file);

// What a host may have prepared before its renderer exists.
struct PreparedAssets {
  // Pictures are taken from it, decoded ahead; null: decoded when they are first drawn.
  PictureDecoder* pictures = nullptr;
  // nullopt: the renderer loads assets.font itself.
  std::optional<LoadedFont> font;
};

// Draws draw lists with an SDL renderer, a window's or a software one. Pictures are loaded from
// <assets.pictures>/<name>.png the first time they are drawn and kept. A picture that cannot be
// loaded is logged once and drawn as a magenta and white checkerboard; a font that cannot be read
// is logged once and its text is not drawn.
class SdlRenderer {
 public:
  // The SDL renderer (and the decoder, if any) must outlive this object.
  SdlRenderer(SDL_Renderer* renderer, RenderAssets assets, Log& log, PreparedAssets prepared = {});
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;
  ~SdlRenderer();

  // Clears the whole output, letterboxes the design screen into it (black bars) and draws the
  // list in order. Nothing is presented: the caller presents or reads the pixels back.
  void Draw(const DrawList& list);
  // Between frames: turns pictures the decoder has finished into textures, until `seconds` have
  // been spent, so that the frame that first draws them has nothing left to do. Without a
  // decoder it does nothing.
  void UploadAhead(double seconds);
  // Where the design screen was on the output at the last Draw.
  const Letterbox& letterbox() const { return letterbox_; }

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
  };
  using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

  SDL_Texture* PictureTexture(const std::string& name);
  std::optional<RgbaImage> ReadPicture(const std::string& name, std::string* error) const;
  Texture MakePicture(const std::string& name, PictureDecoder::Decoded decoded);
  Texture MakeTexture(const RgbaImage& image, std::string* error) const;
  void DrawPicture(const PictureQuad& quad);
  void DrawText(const TextRun& run);
  void Submit(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  RenderAssets assets_;
  Log& log_;
  PictureDecoder* decoder_;
  Letterbox letterbox_;
  std::unordered_map<std::string, Texture> pictures_;  // null: could not be loaded
  Texture placeholder_;
  std::unique_ptr<FontAtlas> font_;
  Texture fontTexture_;
  // Scratch space reused from item to item.
  std::vector<PictureVertex> triangles_;
  std::vector<FontAtlas::GlyphQuad> glyphs_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_Vertex> textVertices_;
  bool geometryFailed_ = false;
  bool unplaceableSeen_ = false;
};

// The renderer's current output, read back as RGBA; nullopt with *error when SDL cannot.
std::optional<RgbaImage> ReadRendererPixels(SDL_Renderer* renderer, std::string* error);

}  // namespace engine
