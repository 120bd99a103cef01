// The web host's entry points: what the page's script calls. The module holds one game, made by
// tk_start and kept until the page goes away.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/web/page_imports.h"
#include "app/web/web_host.h"

namespace {
std::unique_ptr<web::WebHost>& Game() {
  static std::unique_ptr<web::WebHost> game;
  return game;
}

void SayError(const std::string& line) {
  tk_page_log(1, line.data(), static_cast<int>(line.size()));
}
}  // namespace

extern "C" {

// 1 when the game runs, 0 (with an error line) when it cannot start.
EMSCRIPTEN_KEEPALIVE int tk_start(const char* pictureManifest, const char* soundManifest) {
  if (Game()) return 1;
  std::string error;
  Game() = web::WebHost::Start(pictureManifest, soundManifest, &error);
  if (!Game()) SayError("the game cannot start: " + error);
  return Game() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tk_frame(double seconds, float outputWidth, float outputHeight) {
  if (Game()) Game()->Frame(seconds, {outputWidth, outputHeight});
}

// kind: 0 down, 1 move, 2 up.
EMSCRIPTEN_KEEPALIVE void tk_pointer(int kind, float x, float y, float cssWidth, float cssHeight) {
  if (!Game() || kind < 0 || kind > 2) return;
  Game()->Pointer(static_cast<web::WebHost::PointerKind>(kind), {x, y}, {cssWidth, cssHeight});
}

EMSCRIPTEN_KEEPALIVE void tk_back() {
  if (Game()) Game()->Back();
}

// 1 and the point in out[0], out[1] when the object is there and active, else 0.
EMSCRIPTEN_KEEPALIVE int tk_locate(const char* path, float cssWidth, float cssHeight, float* out) {
  if (!Game()) return 0;
  const auto point = Game()->Locate(path, {cssWidth, cssHeight});
  if (!point) return 0;
  out[0] = point->x;
  out[1] = point->y;
  return 1;
}

// The words the named active object shows (empty if none), valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tk_text(const char* path) {
  static std::string shown;
  shown = Game() ? Game()->TextOf(path) : std::string();
  return shown.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tk_scene() {
  return Game() ? Game()->sceneName().c_str() : "";
}
}
