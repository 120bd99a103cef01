#pragma once

#include <vector>

#include "platform/render/draw_list.h"

namespace engine {

// A corner of a drawn triangle: where it lands on the design screen (pixels, origin bottom left)
// and where it samples the picture (0-1 across it, v = 0 at the picture's bottom edge).
struct PictureVertex {
  Vec2 position;
  Vec2 uv;
};

// The filled part of a picture in picture coordinates (0-1 across it, v = 0 at the bottom):
// - no fill: the whole square;
// - horizontal or vertical: the square cropped to fillAmount, kept from the left or bottom edge
//   (kLeftOrBottom) or from the right or top (kRightOrTop);
// - radial: a fan from the centre sweeping clockwise by fillAmount of a full turn, starting at
//   the bottom (kLeftOrBottom) or at the top (kRightOrTop). Its edge follows the square's outline.
// A fill amount outside 0-1 is clamped; nothing is drawn at 0 (or for NaN). Backends that draw
// rectangles and clip paths (a canvas) use it as it is; triangle backends use the triangles below.
struct FilledPart {
  enum class Shape { kNothing, kRectangle, kFan };
  Shape shape = Shape::kNothing;
  Rect rectangle;         // kRectangle
  std::vector<Vec2> fan;  // kFan: the centre, then the points of its edge in clockwise order
};
FilledPart FilledPartOf(const PictureQuad& quad);

// Appends the triangles (three vertices each, on the design screen) that draw the filled part.
void AppendPictureTriangles(const PictureQuad& quad, std::vector<PictureVertex>& out);

}  // namespace engine
