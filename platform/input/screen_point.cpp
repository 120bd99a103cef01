/*
 * Picks one world point for an object and projects it to screen pixels. A single pass over the
 * components finds the candidates, and a touch area wins over a picture wherever the two stand in
 * the list.
 */
#include "platform/input/screen_point.h"

#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/ui/graphic.h"

namespace engine {

Vec2 ScreenPointOf(const Engine& engine, const GameObject& object) {
  // The first touch area and the first picture, as GetComponent would find them.
  const TouchArea* area = nullptr;
  const Graphic* graphic = nullptr;
  for (const auto& c : object.components()) {
    const uint8_t kind = engine.drawOrder().KindOf(*c);
    if (!area && (kind & DrawOrderCache::kTouchArea)) area = static_cast<const TouchArea*>(c.get());
    if (!graphic && (kind & DrawOrderCache::kGraphic))
      graphic = static_cast<const Graphic*>(c.get());
  }
  Vec3 world = object.position();
  if (area) {
    const Box box = area->WorldBox();
    world = {(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, 0};
  } else if (graphic) {
    // The pivot is a fraction of the size: pivot (0, 0) on a 100 by 40 picture puts the centre at
    // local (50, 20).
    world = object.TransformPoint({(0.5f - graphic->pivot.x) * graphic->size.x,
                                   (0.5f - graphic->pivot.y) * graphic->size.y, 0});
  }
  return engine.WorldToScreenPoint(world).xy();
}

}  // namespace engine
