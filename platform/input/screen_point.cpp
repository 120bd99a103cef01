#include "platform/input/screen_point.h"

#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/ui/graphic.h"

namespace engine {

Vec2 ScreenPointOf(const Engine& engine, const GameObject& object) {
  Vec3 world = object.position();
  if (const auto* area = object.GetComponent<TouchArea>()) {
    const Box box = area->WorldBox();
    world = {(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, 0};
  } else if (const auto* graphic = object.GetComponent<Graphic>()) {
    world = object.TransformPoint({(0.5f - graphic->pivot.x) * graphic->size.x,
                                   (0.5f - graphic->pivot.y) * graphic->size.y, 0});
  }
  return engine.WorldToScreenPoint(world).xy();
}

}  // namespace engine
