#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backends/sdl/render_assets.h"
#include "platform/backends/sdl/rgba_image.h"
#include "platform/backends/sdl/sdl_renderer.h"
#include "platform/log/log.h"
#include "platform/render/draw_list.h"

struct SDL_Surface;

namespace engine {

class Engine;

// Draws into memory with SDL's software renderer: no window and no display are needed, so it
// works in tests, in the simulator and on a build machine.
class OffscreenRenderer {
 public:
  static constexpr int kMaxSide = 8192;

  // Null with a one-line *error when the size is out of range or SDL cannot make the surface.
  static std::unique_ptr<OffscreenRenderer> Create(RenderAssets assets, Log& log,
                                                   std::string* error, int width = 1920,
                                                   int height = 1080);
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
  ~OffscreenRenderer();

  // Draws the list letterboxed into the surface (exactly, at the design size) and waits until
  // every pixel is there.
  void Draw(const DrawList& list);
  // Draw, then the pixels.
  RgbaImage Render(const DrawList& list);

 private:
  OffscreenRenderer() = default;

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> drawer_;
};

// Draws the engine's current frame at the design size with the assets this build made and writes
// it as a PNG. False with a one-line *error when it cannot; problems with single pictures or the
// font go to the engine's log and still give a picture.
bool WritePng(const Engine& engine, const std::filesystem::path& file, std::string* error);
// The same for a draw list made beforehand, with problems going to `log`.
bool WritePng(const DrawList& list, Log& log, const std::filesystem::path& file,
              std::string* error);

}  // namespace engine
