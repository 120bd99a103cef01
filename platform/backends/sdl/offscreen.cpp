/*
 * Gives draw lists a target in memory: an SDL surface, a software renderer on that surface, and an
 * SdlRenderer that does the drawing. Create makes them in that order, since each needs the one
 * before, and the destructor takes them down in reverse. The WritePng overloads run from engine
 * frame to draw list to pixels to file, with a renderer that lives for one picture.
 */
#include "platform/backends/sdl/offscreen.h"

#include <SDL.h>

#include "platform/engine.h"
#include "platform/render/draw_list_builder.h"

namespace engine {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(RenderAssets assets, Log& log,
                                                             std::string* error, int width,
                                                             int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    *error = "an offscreen picture must be 1 to " + std::to_string(kMaxSide) +
             " pixels on each side, not " + std::to_string(width) + "x" + std::to_string(height);
    return nullptr;
  }
  // Filled in step by step: if a later step fails, returning null runs the destructor, which skips
  // whatever was not made.
  std::unique_ptr<OffscreenRenderer> offscreen(new OffscreenRenderer());
  offscreen->surface_ =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (offscreen->surface_) offscreen->renderer_ = SDL_CreateSoftwareRenderer(offscreen->surface_);
  if (!offscreen->renderer_) {
    *error = std::string("SDL cannot make an offscreen renderer: ") + SDL_GetError();
    return nullptr;
  }
  offscreen->drawer_ = std::make_unique<SdlRenderer>(offscreen->renderer_, std::move(assets), log);
  return offscreen;
}

OffscreenRenderer::~OffscreenRenderer() {
  drawer_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Draw(const DrawList& list) {
  drawer_->Draw(list);
  // SDL may queue drawing commands; the flush makes it carry them out before the caller looks at
  // the surface.
  SDL_RenderFlush(renderer_);
}

RgbaImage OffscreenRenderer::Render(const DrawList& list) {
  // No flush is needed here, because SDL_RenderReadPixels carries out queued commands before it
  // reads.
  drawer_->Draw(list);
  std::string error;
  auto image = ReadRendererPixels(renderer_, &error);
  // Reading a surface of our own only fails if memory runs out; give a blank picture then.
  return image ? std::move(*image) : RgbaImage(surface_->w, surface_->h);
}

bool WritePng(const Engine& engine, const std::filesystem::path& file, std::string* error) {
  return WritePng(BuildDrawList(engine), engine.log(), file, error);
}

bool WritePng(const DrawList& list, Log& log, const std::filesystem::path& file,
              std::string* error) {
  auto offscreen = OffscreenRenderer::Create(BuiltRenderAssets(), log, error);
  if (!offscreen) return false;
  return WritePngFile(offscreen->Render(list), file, error);
}

}  // namespace engine
