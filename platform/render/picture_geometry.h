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

// Appends the triangles (three vertices each) that draw the filled part of a picture:
// - no fill: the whole rectangle;
// - horizontal or vertical: the rectangle and its texture coordinates cropped to fillAmount,
//   kept from the left or bottom edge (kLeftOrBottom) or from the right or top (kRightOrTop);
// - radial: a fan from the centre sweeping clockwise by fillAmount of a full turn, starting at
//   the bottom (kLeftOrBottom) or at the top (kRightOrTop).
// A fill amount outside 0-1 is clamped; nothing is drawn at 0 (or for NaN).
void AppendPictureTriangles(const PictureQuad& quad, std::vector<PictureVertex>& out);

}  // namespace engine
