#pragma once

#include <span>
#include <string_view>

#include "platform/render/draw_list.h"

namespace engine {

// The matrix a canvas 2D context takes in setTransform(a, b, c, d, e, f):
//   x' = a x + c y + e,  y' = b x + d y + f.
struct CanvasMatrix {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// One picture as a canvas draws it. Its coordinates are the picture's own unit square with y down
// ((0, 0) its top left corner, (1, 1) its bottom right), which `matrix` maps to output pixels; so
// the part to draw is the same rectangle of the source, in fractions of its size, and of the
// destination.
struct CanvasPicture {
  std::string_view picture;  // empty: a plain area of the tint colour
  CanvasMatrix matrix;
  Rect part;                      // y down
  std::span<const Vec2> outline;  // a radial fill's fan, to clip to; empty: `part` is the whole
  Color tint;
};

// One text run. Its coordinates are the run's local units with y down, so that glyphs stand
// upright; the backend lays the lines out inside `rect` as the desktop's font atlas does.
struct CanvasText {
  std::string_view text;
  CanvasMatrix matrix;
  Rect rect;  // y down: min is the top left corner
  float fontSize = 48;
  TextAlign alignment = TextAlign::kCenter;
  Color color;
};

// A 2D drawing surface with pictures and a font of its own: a browser's canvas 2D context.
class Canvas2D {
 public:
  virtual ~Canvas2D() = default;
  // Clears the output to black, fills `screen` (output pixels, y down) with the clear colour and
  // clips every later call to it, so nothing spills into the bars.
  virtual void BeginFrame(const Rect& screen, Color clear) = 0;
  virtual void DrawPicture(const CanvasPicture& picture) = 0;
  virtual void DrawText(const CanvasText& text) = 0;
  virtual void EndFrame() = 0;
};

// Paints the list letterboxed into an output of this many pixels (top left origin, y down).
// Items that land at no drawable place (infinite or NaN positions) are left out.
void PaintDrawList(const DrawList& list, Vec2 outputSize, Canvas2D& canvas);

}  // namespace engine
