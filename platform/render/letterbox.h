#pragma once

#include "platform/objects/math.h"

namespace engine {

// How the design screen sits in a window of another size: scaled by the same factor on both
// axes to fit, centred, with bars where the shapes differ. Window points are pixels from the top
// left corner (as SDL reports them); design points are pixels from the bottom left (as the
// engine's screen is).
struct Letterbox {
  Vec2 design{1920, 1080};
  float scale = 1;
  Vec2 offset;  // window position of the design screen's top left corner, whole pixels

  static Letterbox Fit(Vec2 design, Vec2 window);

  Vec2 size() const { return design * scale; }
  Vec2 DesignToWindow(Vec2 p) const {
    return {offset.x + p.x * scale, offset.y + (design.y - p.y) * scale};
  }
  // For a window with no area (minimised) every point maps to the design screen's centre.
  Vec2 WindowToDesign(Vec2 p) const {
    if (scale <= 0) return design * 0.5f;
    return {(p.x - offset.x) / scale, design.y - (p.y - offset.y) / scale};
  }
};

}  // namespace engine
