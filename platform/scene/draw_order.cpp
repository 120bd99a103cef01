#include "platform/scene/draw_order.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace engine {

const Canvas* CanvasOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (const auto* canvas = o->GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

std::vector<GameObject*> ObjectsInDrawOrder(const Engine& engine) {
  struct Keyed {
    int64_t layer;
    int order;
    GameObject* object;
  };
  std::vector<Keyed> keyed;
  // Walk with the canvas passed down instead of searching upwards for every object.
  struct Walker {
    std::vector<Keyed>& out;
    void Visit(GameObject& o, const Canvas* canvas) {
      if (!o.activeSelf() || o.destroyRequested()) return;
      if (const auto* own = o.GetComponent<Canvas>()) canvas = own;
      const Graphic* graphic = o.GetComponent<Graphic>();
      const int64_t layer = canvas ? (int64_t{1} << 32) + canvas->sortingOrder : 0;
      const int order = (!canvas && graphic) ? graphic->sortingOrder : 0;
      out.push_back({layer, order, &o});
      for (size_t i = 0; i < o.childCount(); ++i)
        Visit(*o.GetChild(i), canvas);
    }
  } walker{keyed};
  for (const auto& root : engine.roots())
    walker.Visit(*root, nullptr);
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  std::vector<GameObject*> out;
  out.reserve(keyed.size());
  for (const Keyed& k : keyed)
    out.push_back(k.object);
  return out;
}

}  // namespace engine
