/*
 * Opens SDL's video, a window and a renderer as one owned object. Open fills the object step by
 * step, so when a later step fails, returning null destroys it and the destructor releases just
 * what had been made.
 */
#include "app/desktop/sdl_window.h"

#include <SDL.h>

namespace desktop {

std::unique_ptr<SdlWindow> SdlWindow::Open(const char* title, int width, int height,
                                           std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = std::string("cannot start the display: ") + SDL_GetError();
    return nullptr;
  }
  // Made only after SDL has started, because the destructor quits the subsystems unconditionally
  // and must match a successful start.
  std::unique_ptr<SdlWindow> opened(new SdlWindow());
  opened->window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!opened->window_) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // A graphics card if there is one; otherwise SDL's software renderer still draws everything.
  opened->renderer_ =
      SDL_CreateRenderer(opened->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!opened->renderer_) opened->renderer_ = SDL_CreateRenderer(opened->window_, -1, 0);
  if (!opened->renderer_) {
    *error = std::string("cannot draw into the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(opened->renderer_, &info) == 0) {
    // Read from the renderer actually made, since the fallback does not ask for vsync. If the
    // query fails, vsync_ stays false and the name empty.
    opened->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    opened->rendererName_ = info.name ? info.name : "";
  }
  SDL_SetWindowMinimumSize(opened->window_, 320, 180);
  return opened;
}

SdlWindow::~SdlWindow() {
  // The renderer draws into the window, so it goes first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace desktop
