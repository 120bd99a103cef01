/*
 * Hit-tests a graphic by taking the world point back into local units, so the box check can ignore
 * the object's transform; a matrix without an inverse is never hit.
 */
#include "platform/ui/graphic.h"

#include <algorithm>

#include "platform/objects/game_object.h"

namespace engine {

bool Graphic::ContainsWorldPoint(Vec3 world) const {
  Vec2 local;
  if (!gameObject().WorldMatrix().PlanarInverse(world.xy(), &local)) return false;
  const Rect hit = HitRect();
  return local.x >= hit.min.x && local.x <= hit.max.x && local.y >= hit.min.y &&
         local.y <= hit.max.y;
}

Graphic::Rect Graphic::HitRect() const {
  const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
  // A width of 40 with a minimum of 100 grows 30 on each side; a picture already larger grows by
  // 0.
  const float growX = std::max(0.0f, minimumHitSize.x - size.x) / 2;
  const float growY = std::max(0.0f, minimumHitSize.y - size.y) / 2;
  return {{left - growX, bottom - growY}, {left + size.x + growX, bottom + size.y + growY}};
}

}  // namespace engine
