/*
 * Fits a design screen into a window with one scale for both axes and splits the leftover space
 * evenly into bars.
 */
#include "platform/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(Vec2 design, Vec2 window) {
  Letterbox box;
  box.design = design;
  // Negated so that NaN sizes are caught too.
  if (!(design.x > 0 && design.y > 0 && window.x > 0 && window.y > 0)) {
    box.scale = 0;
    return box;
  }
  // The smaller ratio fits both axes: 1920x1080 in a 960x1080 window gives min(0.5, 1) = 0.5, with
  // bars of 270 above and below.
  box.scale = std::min(window.x / design.x, window.y / design.y);
  // Whole-pixel bars keep the picture's edges crisp.
  box.offset = {std::floor((window.x - design.x * box.scale) / 2),
                std::floor((window.y - design.y * box.scale) / 2)};
  return box;
}

}  // namespace engine
