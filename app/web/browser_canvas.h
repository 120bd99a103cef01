#pragma once

#include <map>
#include <string>

#include "platform/backends/canvas/canvas_painter.h"

namespace web {

// The page's canvas: every call goes to the page's script. Pictures are sent by number; the
// page learns each number's name once, the first time it is drawn.
class BrowserCanvas : public engine::Canvas2D {
 public:
  void BeginFrame(const engine::Rect& screen, engine::Color clear) override;
  void DrawPicture(const engine::CanvasPicture& picture) override;
  void DrawText(const engine::CanvasText& text) override;
  void EndFrame() override;

 private:
  int PictureNumber(std::string_view name);

  std::map<std::string, int, std::less<>> numbers_;
};

}  // namespace web
