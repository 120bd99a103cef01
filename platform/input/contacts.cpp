#include "platform/input/contacts.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/input/touch_area.h"

namespace engine {

void Contacts::Unregister(const TouchArea& area) {
  std::erase(areas_, &area);
}

namespace {
using Hook = void (Component::*)(GameObject&);

// Tells the live components of one side about the other side.
void Tell(GameObject* self, GameObject* other, Hook hook) {
  if (!self || !other || !self->activeInHierarchy()) return;
  std::vector<Ref<Component>> components;
  for (const auto& c : self->components())
    components.emplace_back(c.get());
  for (auto& ref : components) {
    Component* c = ref.get();
    if (c && c->isActiveAndEnabled()) (c->*hook)(*other);
  }
}
}  // namespace

void Contacts::Step() {
  struct Live {
    uint64_t id;
    GameObject* object;
    Box box;
  };
  std::vector<Live> live;
  live.reserve(areas_.size());
  for (TouchArea* area : areas_) {
    if (area->live())
      live.push_back({area->gameObject().instanceId(), &area->gameObject(), area->WorldBox()});
  }
  std::vector<Pair> now;
  for (size_t i = 0; i < live.size(); ++i) {
    for (size_t j = i + 1; j < live.size(); ++j) {
      if (live[i].object == live[j].object || !live[i].box.Overlaps(live[j].box)) continue;
      const bool ordered = live[i].id < live[j].id;
      const Live& a = ordered ? live[i] : live[j];
      const Live& b = ordered ? live[j] : live[i];
      now.push_back({a.id, b.id, a.object, b.object});
    }
  }
  auto less = [](const Pair& x, const Pair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; };
  std::sort(now.begin(), now.end(), less);
  now.erase(std::unique(now.begin(), now.end(),
                        [](const Pair& x, const Pair& y) { return x.a == y.a && x.b == y.b; }),
            now.end());

  std::vector<Pair> ended;
  std::set_difference(touching_.begin(), touching_.end(), now.begin(), now.end(),
                      std::back_inserter(ended), less);
  std::vector<Pair> began;
  std::set_difference(now.begin(), now.end(), touching_.begin(), touching_.end(),
                      std::back_inserter(began), less);
  touching_ = now;

  // Deliveries may switch areas off or destroy objects; the Refs read empty for what is gone.
  for (Pair& p : ended) {
    Tell(p.first.get(), p.second.get(), &Component::OnTriggerExit);
    Tell(p.second.get(), p.first.get(), &Component::OnTriggerExit);
  }
  for (Pair& p : began) {
    Tell(p.first.get(), p.second.get(), &Component::OnTriggerEnter);
    Tell(p.second.get(), p.first.get(), &Component::OnTriggerEnter);
  }
  for (Pair& p : now) {
    Tell(p.first.get(), p.second.get(), &Component::OnTriggerStay);
    Tell(p.second.get(), p.first.get(), &Component::OnTriggerStay);
  }
}

}  // namespace engine
