#pragma once

#include <string>

#include "platform/render/render_types.h"
#include "platform/ui/graphic.h"

namespace engine {

// A picture drawn over the object's rectangle, tinted, faded by alpha and optionally drawn only
// in part (fill amount 0-1 from one side).
//
// How the renderer draws a fill (fillAmount is clamped into 0-1 when drawn, as the field may be
// written directly, and NaN draws nothing; the picture is cropped, not squeezed — the kept part
// keeps its texture coordinates):
//   kNone        the whole picture; fillAmount is ignored.
//   kHorizontal  a band from the left edge (kLeftOrBottom) or the right edge (kRightOrTop),
//                fillAmount of the width.
//   kVertical    a band from the bottom edge (kLeftOrBottom) or the top edge (kRightOrTop),
//                fillAmount of the height.
//   kRadial360   a wedge around the rectangle's centre, fillAmount of a full turn, sweeping
//                clockwise from straight down (kLeftOrBottom) or straight up (kRightOrTop).
class Image final : public Behaviour<Image, Graphic> {
 public:
  using FillMethod = engine::FillMethod;
  using FillOrigin = engine::FillOrigin;

  std::string picture;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::kNone;
  FillOrigin fillOrigin = FillOrigin::kLeftOrBottom;

  Image() {
    raycastTarget = true;
    SetDrawKind(DrawKind::kImage);
  }
  explicit Image(std::string pictureName) : Image() { picture = std::move(pictureName); }

  // Gives the rectangle the picture's natural size (design pixels under a canvas, world units at
  // 108 pixels per unit elsewhere). Without a known size it stays as it is, with an error line.
  void SetNativeSize();
  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  void SetFillAmount(float amount);
};

// Pixels of the design screen per world unit: the screen is 1080 pixels and 10 units tall.
inline constexpr float kPixelsPerUnit = 108;

}  // namespace engine
