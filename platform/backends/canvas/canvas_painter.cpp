/*
 * Turns a draw list into canvas calls, converting from the engine's y up to the canvas's y down.
 * The letterbox is fitted once per frame; each picture or text run then gets a matrix built from
 * three mapped points, and is dropped if that matrix is unusable. Items are painted in list order,
 * so later ones cover earlier ones.
 */
#include "platform/backends/canvas/canvas_painter.h"

#include <cmath>
#include <vector>

#include "platform/render/letterbox.h"
#include "platform/render/picture_geometry.h"

namespace engine {

namespace {

// The canvas matrix that sends `origin` and the ends of the two unit axes of some space, given
// in design-screen points, to the output.
CanvasMatrix MatrixThrough(const Letterbox& box, Vec2 origin, Vec2 xEnd, Vec2 yEnd) {
  // An affine map is fixed by three points. If the origin lands at (10, 90) and the x end at (60,
  // 90), then a = 50, b = 0, e = 10 and f = 90.
  const Vec2 o = box.DesignToWindow(origin);
  const Vec2 x = box.DesignToWindow(xEnd) - o;
  const Vec2 y = box.DesignToWindow(yEnd) - o;
  return {x.x, x.y, y.x, y.y, o.x, o.y};
}

bool Drawable(const CanvasMatrix& m) {
  constexpr float kFarthest = 1e7f;
  for (const float v : {m.a, m.b, m.c, m.d, m.e, m.f}) {
    if (!(std::fabs(v) <= kFarthest)) return false;  // also NaN
  }
  return true;
}

// Picture coordinates have v up; the canvas's unit square has y down.
Vec2 Flipped(Vec2 uv) {
  return {uv.x, 1 - uv.y};
}

void PaintPicture(const PictureQuad& quad, const Letterbox& box, std::vector<Vec2>& outline,
                  Canvas2D& canvas) {
  const FilledPart part = FilledPartOf(quad);
  if (part.shape == FilledPart::Shape::kNothing) return;
  const auto at = [&](Vec2 uv) { return quad.transform.Apply(quad.rect.At(uv)); };
  CanvasPicture picture;
  picture.picture = quad.picture;
  // The canvas square starts at the top left, which is (0, 1) in picture coordinates; its y axis
  // ends at the bottom left, (0, 0).
  picture.matrix = MatrixThrough(box, at({0, 1}), at({1, 1}), at({0, 0}));
  if (!Drawable(picture.matrix)) return;
  picture.tint = quad.tint;
  outline.clear();
  if (part.shape == FilledPart::Shape::kRectangle) {
    // Flipping swaps top and bottom, so max.y supplies the new minimum: v from 0.25 to 1 becomes y
    // from 0 to 0.75.
    picture.part = {Flipped({part.rectangle.min.x, part.rectangle.max.y}),
                    Flipped({part.rectangle.max.x, part.rectangle.min.y})};
  } else {
    picture.part = {{0, 0}, {1, 1}};
    for (const Vec2 uv : part.fan)
      outline.push_back(Flipped(uv));
    // Only a view of the shared vector, which the next picture clears, so it holds just for the
    // DrawPicture call below.
    picture.outline = outline;
  }
  canvas.DrawPicture(picture);
}

void PaintText(const TextRun& run, const Letterbox& box, Canvas2D& canvas) {
  if (run.text.empty()) return;
  CanvasText text;
  text.text = run.text;
  // Local y up becomes y down: the second axis is the local one reversed.
  const Affine2& t = run.transform;
  text.matrix = MatrixThrough(box, t.Apply({0, 0}), t.Apply({1, 0}), t.Apply({0, -1}));
  if (!Drawable(text.matrix)) return;
  // Negating y swaps the ends: -10 to 30 becomes -30 to 10.
  text.rect = {{run.rect.min.x, -run.rect.max.y}, {run.rect.max.x, -run.rect.min.y}};
  text.fontSize = run.fontSize;
  text.alignment = run.alignment;
  text.color = run.color;
  canvas.DrawText(text);
}

}  // namespace

void PaintDrawList(const DrawList& list, Vec2 outputSize, Canvas2D& canvas) {
  const Letterbox box = Letterbox::Fit(list.screenSize, outputSize);
  const Vec2 topLeft = box.DesignToWindow({0, list.screenSize.y});
  canvas.BeginFrame({topLeft, topLeft + box.size()}, list.clearColor);
  std::vector<Vec2> outline;
  // With no usable scale the items are skipped, yet the frame is still begun and ended.
  if (box.scale > 0) {
    for (const DrawItem& item : list.items) {
      if (const auto* quad = std::get_if<PictureQuad>(&item)) {
        PaintPicture(*quad, box, outline, canvas);
      } else if (const auto* run = std::get_if<TextRun>(&item)) {
        PaintText(*run, box, canvas);
      }
    }
  }
  canvas.EndFrame();
}

}  // namespace engine
