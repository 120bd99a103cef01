/*
 * Turns a draw list into SDL textures and triangles. Draw sets the letterbox first, because every
 * item is placed in the window through it, then sends each picture or text run through its own
 * path to Submit. The two paths share scratch vectors, and Submit takes its triangles from
 * vertices_ rather than as an argument, so that vector must hold exactly one item by then. Picture
 * textures are made on first use or ahead of time by UploadAhead, and both ways fill the same map.
 * Failures are logged and leave the rest of the drawing working.
 */
#include "platform/backends/sdl/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/backends/sdl/sdl_geometry.h"
#include "platform/render/file_picture_catalogue.h"

namespace engine {

namespace {
Uint8 Channel(float value) {
  if (!(value > 0)) return 0;  // also NaN
  // The value is capped before scaling, so the result fits a byte: 0.5 gives 127.5, rounded to
  // 128, and 3.0 gives 255.
  return static_cast<Uint8>(std::lround(std::min(value, 1.0f) * 255));
}

SDL_Color ToSdl(Color c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// What a missing picture looks like: loud enough to be noticed, harmless to the game.
RgbaImage Checkerboard() {
  constexpr int kSize = 16, kCell = 4;
  RgbaImage image(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Cells are four pixels wide, so pixel (5, 2) lies in cell (1, 0), an odd sum and white,
      // while (5, 6) lies in cell (1, 1) and is magenta.
      const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
      image.Set(
          x, y,
          magenta ? RgbaImage::Pixel{255, 0, 255, 255} : RgbaImage::Pixel{255, 255, 255, 255});
    }
  }
  return image;
}

// The font's coverage as white pixels whose alpha is the coverage, so that the vertex colour
// gives the text its colour.
RgbaImage CoverageImage(const FontAtlas& font) {
  RgbaImage image(font.width(), font.height());
  const auto& coverage = font.coverage();
  // Coverage holds one byte per pixel and the image four, so entry 10 fills bytes 40 to 43.
  for (size_t i = 0; i < coverage.size(); ++i) {
    image.pixels[i * 4 + 0] = 255;
    image.pixels[i * 4 + 1] = 255;
    image.pixels[i * 4 + 2] = 255;
    image.pixels[i * 4 + 3] = coverage[i];
  }
  return image;
}
}  // namespace

// Destroying an SDL renderer frees its textures as well, which is why these have to go before it
// does.
void SdlRenderer::TextureDeleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

LoadedFont LoadFont(const std::filesystem::path& file) {
  LoadedFont loaded;
  loaded.atlas = FontAtlas::Load(file, &loaded.error);
  return loaded;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, RenderAssets assets, Log& log,
                         PreparedAssets prepared)
    : renderer_(renderer), assets_(std::move(assets)), log_(log), decoder_(prepared.pictures) {
  std::string error;
  placeholder_ = MakeTexture(Checkerboard(), &error);
  if (placeholder_) {
    SDL_SetTextureScaleMode(placeholder_.get(), SDL_ScaleModeNearest);  // crisp cells
  } else {
    log_.Error("cannot make the missing-picture placeholder: " + error);
  }
  // A prepared font is used even when its atlas is null: the file is not tried again, and the
  // error that came with it is the one logged below.
  LoadedFont font = prepared.font ? std::move(*prepared.font) : LoadFont(assets_.font);
  font_ = std::move(font.atlas);
  // Replaces whatever the placeholder left in error, so that the font's message gives only the
  // font's own reason.
  error = std::move(font.error);
  if (font_) {
    fontTexture_ = MakeTexture(CoverageImage(*font_), &error);
    // Keeps the rule that a font_ that is set has a texture; DrawText tests font_ alone.
    if (!fontTexture_) font_.reset();
  }
  if (!font_) log_.Error("text will not be drawn: " + error);
}

// Defined here because destroying the vertex vectors needs the full SDL_Vertex, which the header
// only declares.
SdlRenderer::~SdlRenderer() = default;

// Returns null with *error set on failure; a texture that was created but could not be filled is
// freed on the way out. Rows are passed as tightly packed, four bytes to a pixel.
SdlRenderer::Texture SdlRenderer::MakeTexture(const RgbaImage& image, std::string* error) const {
  Texture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    image.width, image.height));
  if (!texture ||
      SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * 4) != 0) {
    *error = std::string("SDL cannot make a texture: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

std::optional<RgbaImage> SdlRenderer::ReadPicture(const std::string& name,
                                                  std::string* error) const {
  if (!IsPictureName(name)) {
    *error = "not a picture name";
    return std::nullopt;
  }
  return ReadPngFile(assets_.pictures / (name + ".png"), error);
}

// Returns null after logging. Both callers store that null under the name, which is what keeps a
// bad picture from being loaded and logged again.
SdlRenderer::Texture SdlRenderer::MakePicture(const std::string& name,
                                              PictureDecoder::Decoded decoded) {
  std::string error = std::move(decoded.error);
  Texture texture = decoded.image ? MakeTexture(*decoded.image, &error) : nullptr;
  if (!texture)
    log_.Error("picture '" + name + "' cannot be drawn (" + error + "); drawing a placeholder");
  return texture;
}

void SdlRenderer::UploadAhead(double seconds) {
  if (!decoder_) return;
  const uint64_t start = SDL_GetPerformanceCounter();
  const auto limit =
      static_cast<uint64_t>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
  // The time is checked only between pictures, so the last one may run past the limit. With a
  // counter of 10,000,000 ticks a second, 0.002 seconds allows 20,000 ticks; zero seconds uploads
  // nothing.
  while (SDL_GetPerformanceCounter() - start < limit) {
    auto ready = decoder_->TakeAnyReady();
    if (!ready) return;
    auto& [name, decoded] = *ready;
    // Skipped before MakePicture, since emplace would keep the old entry anyway and a failed
    // picture would be logged a second time.
    if (pictures_.count(name)) continue;  // drawn already: asked for twice
    pictures_.emplace(name, MakePicture(name, std::move(decoded)));
  }
}

SDL_Texture* SdlRenderer::PictureTexture(const std::string& name) {
  auto found = pictures_.find(name);
  // An entry holding null counts as found, so a failed picture goes straight to the placeholder.
  if (found == pictures_.end()) {
    PictureDecoder::Decoded decoded;
    if (decoder_) {
      decoded = decoder_->Take(name);
    } else {
      decoded.image = ReadPicture(name, &decoded.error);
    }
    found = pictures_.emplace(name, MakePicture(name, std::move(decoded))).first;
  }
  // The placeholder can itself be null if it could not be made; SDL then draws the triangles in
  // plain vertex colour.
  return found->second ? found->second.get() : placeholder_.get();
}

void SdlRenderer::Draw(const DrawList& list) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  letterbox_ =
      Letterbox::Fit(list.screenSize, {static_cast<float>(width), static_cast<float>(height)});
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // With no area to draw in, the frame ends as the black clear.
  if (letterbox_.scale <= 0) return;

  const Vec2 size = letterbox_.size();
  // The offset is cut to whole pixels while the size is rounded: an offset of 10.7 becomes 10, a
  // size of 99.6 becomes 100.
  const SDL_Rect screen{
      static_cast<int>(letterbox_.offset.x), static_cast<int>(letterbox_.offset.y),
      static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
  const SDL_Color clear = ToSdl(list.clearColor);
  // The clear colour's own alpha is ignored; the design screen is always filled opaque.
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderFillRect(renderer_, &screen);
  // Nothing spills into the bars, whatever lies off the design screen.
  SDL_RenderSetClipRect(renderer_, &screen);
  // Textures carry their own blend mode; this one applies to quads without a picture, whose tint
  // may be translucent.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawItem& item : list.items) {
    if (const auto* quad = std::get_if<PictureQuad>(&item)) {
      DrawPicture(*quad);
    } else if (const auto* run = std::get_if<TextRun>(&item)) {
      DrawText(*run);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::DrawPicture(const PictureQuad& quad) {
  triangles_.clear();
  AppendPictureTriangles(quad, triangles_);
  if (triangles_.empty()) return;
  // Looked up only after the empty check, so a quad without triangles never loads its picture. An
  // empty name means a plain coloured quad.
  SDL_Texture* texture = quad.picture.empty() ? nullptr : PictureTexture(quad.picture);
  const SDL_Color color = ToSdl(quad.tint);
  vertices_.clear();
  for (const PictureVertex& v : triangles_) {
    const Vec2 at = letterbox_.DesignToWindow(v.position);
    // Pictures are stored top row first; picture coordinates have v = 0 at the bottom.
    vertices_.push_back({{at.x, at.y}, color, {v.uv.x, 1 - v.uv.y}});
  }
  ArrangeForSdl(Turned(quad.transform), vertices_);
  Submit(texture);
}

void SdlRenderer::DrawText(const TextRun& run) {
  if (!font_) return;
  glyphs_.clear();
  font_->LayOut(run, glyphs_);
  if (glyphs_.empty()) return;
  const SDL_Color color = ToSdl(run.color);
  const bool turned = Turned(run.transform);
  textVertices_.clear();
  for (const FontAtlas::GlyphQuad& g : glyphs_) {
    const Vec2 local[4] = {
        g.local.min, {g.local.max.x, g.local.min.y}, g.local.max, {g.local.min.x, g.local.max.y}};
    // Listed in the same corner order as local but with y reversed: the glyph's min.y edge takes
    // the atlas's max.y row, because the atlas is stored top row first.
    const Vec2 atlas[4] = {
        {g.atlas.min.x, g.atlas.max.y}, g.atlas.max, {g.atlas.max.x, g.atlas.min.y}, g.atlas.min};
    vertices_.clear();
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) {
      const Vec2 at = letterbox_.DesignToWindow(run.transform.Apply(local[i]));
      vertices_.push_back({{at.x, at.y}, color, {atlas[i].x, atlas[i].y}});
    }
    // Arranged glyph by glyph, as the rectangle order concerns six vertices at a time; the whole
    // run is then submitted in one call.
    ArrangeForSdl(turned, vertices_);
    textVertices_.insert(textVertices_.end(), vertices_.begin(), vertices_.end());
  }
  // Submit reads vertices_, so the gathered run is swapped in; swapping copies nothing and both
  // vectors keep their capacity for the next run.
  vertices_.swap(textVertices_);
  Submit(fontTexture_.get());
}

void SdlRenderer::Submit(SDL_Texture* texture) {
  // SDL turns coordinates into integers without checking them; a picture scaled to infinity or
  // placed at NaN by a slip in a scene is left out (and said once) rather than handed over.
  constexpr float kFarthest = 1e7f;
  // NaN fails every comparison, so it is caught here along with infinity. One bad vertex leaves
  // out the whole submission, which for text means the entire run.
  const bool drawable = std::all_of(vertices_.begin(), vertices_.end(), [](const SDL_Vertex& v) {
    return std::fabs(v.position.x) <= kFarthest && std::fabs(v.position.y) <= kFarthest;
  });
  if (!drawable) {
    if (!unplaceableSeen_) log_.Error("a picture or text lies at no drawable place; left out");
    unplaceableSeen_ = true;
    return;
  }
  // Without an index list SDL takes each three vertices in turn as a triangle.
  if (SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                         nullptr, 0) != 0) {
    // A backend that cannot draw geometry draws nothing rather than stopping the game; say so
    // once.
    if (!geometryFailed_) log_.Error(std::string("SDL cannot draw triangles: ") + SDL_GetError());
    geometryFailed_ = true;
  }
}

// Reads what has been drawn so far, so call it before presenting: SDL does not promise the back
// buffer's contents afterwards.
std::optional<RgbaImage> ReadRendererPixels(SDL_Renderer* renderer, std::string* error) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    *error = std::string("SDL has no output to read: ") + SDL_GetError();
    return std::nullopt;
  }
  // Sized before the read because SDL writes straight into its pixels, width * 4 bytes to a row:
  // 7680 for a width of 1920.
  RgbaImage image(width, height);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                           width * 4) != 0) {
    *error = std::string("SDL cannot read the pixels back: ") + SDL_GetError();
    return std::nullopt;
  }
  return image;
}

}  // namespace engine
