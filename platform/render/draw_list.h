#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/objects/math.h"
#include "platform/render/render_types.h"

namespace engine {

// A 2D affine map from an object's local units to design-screen pixels:
//   screen = origin + axisX * local.x + axisY * local.y
// Rotation, a parent's scale and a mirror are all in the two axes.
struct Affine2 {
  Vec2 axisX{1, 0};
  Vec2 axisY{0, 1};
  Vec2 origin;

  Vec2 Apply(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
};

// An axis-aligned rectangle in some object's local units.
struct Rect {
  Vec2 min;
  Vec2 max;

  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  // The point at fractions (u, v) across the rectangle, (0, 0) being min.
  Vec2 At(Vec2 uv) const { return {min.x + uv.x * width(), min.y + uv.y * height()}; }
  // A graphic's rectangle: size placed so that the pivot (0-1 on each axis) is at the origin.
  static Rect FromSizeAndPivot(Vec2 size, Vec2 pivot) {
    const Vec2 min{-pivot.x * size.x, -pivot.y * size.y};
    return {min, min + size};
  }
};

// One picture: its whole rectangle mapped to the screen, the tint that multiplies it (the tint's
// alpha is the picture's alpha) and the part of it that is filled. How the fill turns into
// triangles is PictureTriangles (picture_geometry.h), shared by every backend.
struct PictureQuad {
  // Name in the picture catalogue. Empty: a plain rectangle of the tint colour.
  std::string picture;
  Affine2 transform;
  Rect rect;
  Color tint = Color::White();
  FillMethod fillMethod = FillMethod::kNone;
  float fillAmount = 1;
  FillOrigin fillOrigin = FillOrigin::kLeftOrBottom;
};

// One text label, laid out by the backend with the game's font inside rect. The font size is in
// the same local units as rect.
struct TextRun {
  std::string text;  // UTF-8; '\n' starts a new line
  Affine2 transform;
  Rect rect;
  float fontSize = 48;
  TextAlign alignment = TextAlign::kCenter;
  Color color = Color::White();
};

using DrawItem = std::variant<PictureQuad, TextRun>;

// A frame as the backends see it: the design screen (pixels, origin bottom left) cleared to the
// main camera's background, then every item in order, later items on top.
struct DrawList {
  Vec2 screenSize{1920, 1080};
  Color clearColor = Color::Black();
  std::vector<DrawItem> items;
};

}  // namespace engine
