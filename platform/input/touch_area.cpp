/*
 * Tests points against an object's rectangle and works out its bounds in the world. Contains takes
 * the point into local space, so it stays exact for a turned object, while WorldBox encloses the
 * four transformed corners and can be larger than the area itself. Awake and OnDestroy pair up to
 * register the area with the engine's contacts.
 */
#include "platform/input/touch_area.h"

#include <algorithm>
#include <cstring>

#include "platform/engine.h"

namespace engine {

bool TouchArea::live() const {
  return isActiveAndEnabled() && !gameObject().destroyRequested();
}

bool TouchArea::Contains(Vec3 world) const {
  Vec2 local;
  // With no way back to local space there is nothing to compare, so the point counts as a miss.
  if (!gameObject().WorldMatrix().PlanarInverse(world.xy(), &local)) return false;
  const float dx = local.x - offset.x, dy = local.y - offset.y;
  return std::abs(dx) <= size.x / 2 && std::abs(dy) <= size.y / 2;
}

Box TouchArea::WorldBox() const {
  const Mat4 world = gameObject().WorldMatrix();
  // Compared by their bits, so the box kept is exactly the one working it out again would give.
  if (boxKnown_ && std::memcmp(&boxWorld_, &world, sizeof(Mat4)) == 0 &&
      std::memcmp(&boxSize_, &size, sizeof(Vec2)) == 0 &&
      std::memcmp(&boxOffset_, &offset, sizeof(Vec2)) == 0) {
    return box_;
  }
  // Starts inside out, so that the first corner sets both ends.
  Box box{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (float sx : {-0.5f, 0.5f}) {
    for (float sy : {-0.5f, 0.5f}) {
      const Vec3 p = world.TransformPoint({offset.x + sx * size.x, offset.y + sy * size.y, 0});
      box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
      box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
  }
  boxWorld_ = world;
  boxSize_ = size;
  boxOffset_ = offset;
  box_ = box;
  boxKnown_ = true;
  return box;
}

void TouchArea::Awake() {
  engine().contacts().Register(*this);
}
void TouchArea::OnDestroy() {
  engine().contacts().Unregister(*this);
}

}  // namespace engine
