#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace desktop {

// SDL's video system with one resizable window and a renderer for it; all of it is released in
// the right order when this goes.
class SdlWindow {
 public:
  // Null with a one-line *error when there is no display or SDL cannot make the window.
  static std::unique_ptr<SdlWindow> Open(const char* title, int width, int height,
                                         std::string* error);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Presenting waits for the display's refresh; without it the host paces frames itself.
  bool vsync() const { return vsync_; }
  // SDL's name for the renderer it chose ("opengl", "software", ...).
  const std::string& rendererName() const { return rendererName_; }

 private:
  SdlWindow() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  std::string rendererName_;
};

}  // namespace desktop
