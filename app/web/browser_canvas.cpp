/*
 * Forwards the drawing calls of a frame to the page's script, with matrices, rectangles and
 * colours unpacked into plain numbers. Picture names are swapped for small numbers held in a map
 * that lasts as long as the canvas, not just one frame.
 */
#include "app/web/browser_canvas.h"

#include "app/web/page_imports.h"

namespace web {

void BrowserCanvas::BeginFrame(const engine::Rect& screen, engine::Color clear) {
  tk_page_begin_frame(screen.min.x, screen.min.y, screen.width(), screen.height(), clear.r, clear.g,
                      clear.b);
}

int BrowserCanvas::PictureNumber(std::string_view name) {
  if (name.empty()) return 0;
  const auto found = numbers_.find(name);
  if (found != numbers_.end()) return found->second;
  // Numbers start at 1 because 0 stands for a plain tinted area: the first name gets 0 + 1 = 1,
  // the second 1 + 1 = 2. Entries must stay in the map, or its size would give out a number
  // already in use.
  const int number = static_cast<int>(numbers_.size()) + 1;
  numbers_.emplace(std::string(name), number);
  tk_page_name_picture(number, name.data(), static_cast<int>(name.size()));
  return number;
}

void BrowserCanvas::DrawPicture(const engine::CanvasPicture& p) {
  const engine::CanvasMatrix& m = p.matrix;
  // Vec2 is two floats, so the outline is already the x, y pairs the page reads.
  static_assert(sizeof(engine::Vec2) == 2 * sizeof(float));
  tk_page_picture(PictureNumber(p.picture), m.a, m.b, m.c, m.d, m.e, m.f, p.part.min.x,
                  p.part.min.y, p.part.width(), p.part.height(), p.tint.r, p.tint.g, p.tint.b,
                  p.tint.a, reinterpret_cast<const float*>(p.outline.data()),
                  static_cast<int>(p.outline.size()));
}

void BrowserCanvas::DrawText(const engine::CanvasText& t) {
  const engine::CanvasMatrix& m = t.matrix;
  tk_page_text(t.text.data(), static_cast<int>(t.text.size()), m.a, m.b, m.c, m.d, m.e, m.f,
               t.rect.min.x, t.rect.min.y, t.rect.width(), t.rect.height(), t.fontSize,
               static_cast<int>(t.alignment), t.color.r, t.color.g, t.color.b, t.color.a);
}

void BrowserCanvas::EndFrame() {
  tk_page_end_frame();
}

}  // namespace web
