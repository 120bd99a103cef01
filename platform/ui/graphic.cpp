#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"

namespace engine {

bool Graphic::ContainsWorldPoint(Vec3 world) const {
  bool invertible = false;
  const Mat4 inverse = gameObject().WorldMatrix().Inverse(&invertible);
  if (!invertible) return false;
  const Vec3 local = inverse.TransformPoint(world);
  const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
  return local.x >= left && local.x <= left + size.x && local.y >= bottom &&
         local.y <= bottom + size.y;
}

}  // namespace engine
