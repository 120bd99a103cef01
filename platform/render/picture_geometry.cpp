#include "platform/render/picture_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void AppendVertex(const PictureQuad& quad, Vec2 uv, std::vector<PictureVertex>& out) {
  out.push_back({quad.transform.Apply(quad.rect.At(uv)), uv});
}

// The part of the picture (in 0-1 picture coordinates) that a straight fill keeps.
Rect StraightFillArea(const PictureQuad& quad, float amount) {
  Rect area{{0, 0}, {1, 1}};
  const bool fromStart = quad.fillOrigin == FillOrigin::kLeftOrBottom;
  float& low = quad.fillMethod == FillMethod::kHorizontal ? area.min.x : area.min.y;
  float& high = quad.fillMethod == FillMethod::kHorizontal ? area.max.x : area.max.y;
  if (fromStart) {
    high = amount;
  } else {
    low = 1 - amount;
  }
  return area;
}

void AppendArea(const PictureQuad& quad, const Rect& area, std::vector<PictureVertex>& out) {
  const Vec2 corners[4] = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
  for (int i : {0, 1, 2, 0, 2, 3})
    AppendVertex(quad, corners[i], out);
}

// Where a ray from the centre of the unit square at this angle (degrees) leaves it. Angles are
// taken in the square's own space, so the corners are at 45 degrees whatever the picture's shape.
Vec2 SquareEdgePoint(float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  const float reach = 0.5f / std::max(std::fabs(c), std::fabs(s));
  return {0.5f + c * reach, 0.5f + s * reach};
}

std::vector<Vec2> RadialFan(const PictureQuad& quad, float amount) {
  const float start = quad.fillOrigin == FillOrigin::kRightOrTop ? 90.0f : -90.0f;
  const float end = start - 360.0f * amount;  // clockwise: the angle decreases
  // The edge of the fan follows the square's outline, so it bends at every corner it passes.
  std::vector<Vec2> fan{{0.5f, 0.5f}, SquareEdgePoint(start)};
  for (float corner : {45.0f, -45.0f, -135.0f, -225.0f, -315.0f, -405.0f}) {
    if (corner < start && corner > end) fan.push_back(SquareEdgePoint(corner));
  }
  fan.push_back(SquareEdgePoint(end));
  return fan;
}
}  // namespace

FilledPart FilledPartOf(const PictureQuad& quad) {
  FilledPart part;
  if (quad.fillMethod == FillMethod::kNone) {
    part.shape = FilledPart::Shape::kRectangle;
    part.rectangle = {{0, 0}, {1, 1}};
    return part;
  }
  if (!(quad.fillAmount > 0)) return part;  // also NaN
  const float amount = std::min(quad.fillAmount, 1.0f);
  if (quad.fillMethod == FillMethod::kRadial360) {
    part.shape = FilledPart::Shape::kFan;
    part.fan = RadialFan(quad, amount);
  } else {
    part.shape = FilledPart::Shape::kRectangle;
    part.rectangle = StraightFillArea(quad, amount);
  }
  return part;
}

void AppendPictureTriangles(const PictureQuad& quad, std::vector<PictureVertex>& out) {
  const FilledPart part = FilledPartOf(quad);
  if (part.shape == FilledPart::Shape::kRectangle) {
    AppendArea(quad, part.rectangle, out);
  } else if (part.shape == FilledPart::Shape::kFan) {
    for (size_t i = 1; i + 1 < part.fan.size(); ++i) {
      for (const Vec2 uv : {part.fan[0], part.fan[i], part.fan[i + 1]})
        AppendVertex(quad, uv, out);
    }
  }
}

}  // namespace engine
