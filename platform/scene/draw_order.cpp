/*
 * Works out the order in which active objects are drawn and keeps it until something that affects
 * it changes. Objects and TouchablesTopmostFirst both ask Current whether the cached lists still
 * hold, and Refresh walks the hierarchy, sorts and rebuilds both if not. The touch list is the
 * draw order backwards, cut down to objects with a touch area or a graphic. Callers get references
 * to the cache's own vectors, which the next Refresh rewrites.
 */
#include "platform/scene/draw_order.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace engine {

// The nearest canvas wins, starting with the object itself; null when neither it nor an ancestor
// has one.
const Canvas* CanvasOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (const auto* canvas = o->GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

const std::vector<GameObject*>& ObjectsInDrawOrder(const Engine& engine) {
  return engine.drawOrder().Objects(engine);
}

const std::vector<GameObject*>& DrawOrderCache::Objects(const Engine& engine) {
  if (!Current(engine)) Refresh(engine);
  return objects_;
}

const std::vector<DrawOrderCache::Touchable>& DrawOrderCache::TouchablesTopmostFirst(
    const Engine& engine) {
  if (!Current(engine)) Refresh(engine);
  return touchables_;
}

bool DrawOrderCache::Current(const Engine& engine) const {
  // Must come before the loops: the stored component pointers may be followed only while the
  // version matches.
  if (version_ != engine.structureVersion()) return false;
  // The components themselves are alive: removing one moves the structure version on.
  for (const auto& [canvas, order] : canvasOrders_) {
    if (canvas->sortingOrder != order) return false;
  }
  for (const auto& [graphic, order] : graphicOrders_) {
    if (graphic->sortingOrder != order) return false;
  }
  return true;
}

// The answer depends only on the component's dynamic type, so the three casts run once per type
// and later calls just look it up. The result is a set of bits, as one type may be of several
// kinds.
uint8_t DrawOrderCache::KindOf(const Component& component) {
  const std::type_info* type = &typeid(component);
  const auto known = kinds_.find(type);
  if (known != kinds_.end()) return known->second;
  const uint8_t kind = (dynamic_cast<const Canvas*>(&component) ? kCanvas : 0) |
                       (dynamic_cast<const Graphic*>(&component) ? kGraphic : 0) |
                       (dynamic_cast<const TouchArea*>(&component) ? kTouchArea : 0);
  kinds_.emplace(type, kind);
  return kind;
}

void DrawOrderCache::Refresh(const Engine& engine) {
  struct Keyed {
    int64_t layer;
    int order;
    GameObject* object;
    const TouchArea* area;
    const Graphic* graphic;
  };
  std::vector<Keyed> keyed;
  canvasOrders_.clear();
  graphicOrders_.clear();
  // Walk with the canvas passed down instead of searching upwards for every object.
  struct Walker {
    std::vector<Keyed>& out;
    DrawOrderCache& cache;
    void Visit(GameObject& o, const Canvas* canvas) {
      // Returning here leaves out the whole subtree, not just this object.
      if (!o.activeSelf() || o.destroyRequested()) return;
      // The first of each kind, as GetComponent would find it.
      const Canvas* own = nullptr;
      const Graphic* graphic = nullptr;
      const TouchArea* area = nullptr;
      for (const auto& c : o.components()) {
        const uint8_t kind = cache.KindOf(*c);
        if (!own && (kind & kCanvas)) own = static_cast<const Canvas*>(c.get());
        if (!graphic && (kind & kGraphic)) graphic = static_cast<const Graphic*>(c.get());
        if (!area && (kind & kTouchArea)) area = static_cast<const TouchArea*>(c.get());
      }
      // A nested canvas replaces the one from above for this object and its children, so they sort
      // by its order alone.
      if (own) {
        canvas = own;
        cache.canvasOrders_.emplace_back(own, own->sortingOrder);
      }
      // Objects outside a canvas get layer 0. Adding 2^32 keeps every canvas above them even with
      // a negative order: -5 gives 4294967291.
      const int64_t layer = canvas ? (int64_t{1} << 32) + canvas->sortingOrder : 0;
      int order = 0;
      // Under a canvas the graphic's own order plays no part, so it stays 0 and is not watched for
      // changes.
      if (!canvas && graphic) {
        order = graphic->sortingOrder;
        cache.graphicOrders_.emplace_back(graphic, order);
      }
      out.push_back({layer, order, &o, area, graphic});
      for (size_t i = 0; i < o.childCount(); ++i)
        Visit(*o.GetChild(i), canvas);
    }
  } walker{keyed, *this};
  for (const auto& root : engine.roots())
    walker.Visit(*root, nullptr);
  // Stability matters: objects with equal keys keep the order of the walk, parents before children
  // and siblings by index, so a child is drawn over its parent.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  objects_.clear();
  touchables_.clear();
  objects_.reserve(keyed.size());
  for (const Keyed& k : keyed)
    objects_.push_back(k.object);
  // Plain reverse iterators: the web toolchain's library has no reverse_view.
  for (auto k = keyed.rbegin(); k != keyed.rend(); ++k) {
    if (k->area || k->graphic) touchables_.push_back({k->object, k->area, k->graphic});
  }
  // Stored last, once both lists match this version.
  version_ = engine.structureVersion();
}

}  // namespace engine
