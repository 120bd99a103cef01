#include "platform/input/contacts.h"

#include <algorithm>
#include <utility>

#include "platform/engine.h"

namespace engine {

void Contacts::Unregister(const TouchArea& area) {
  std::erase(areas_, &area);
}

// Tells the live components of one side that have trigger hooks about the other side.
void Contacts::Tell(GameObject* self, GameObject* other, Hook hook) {
  if (!self || !other || !self->activeInHierarchy()) return;
  // The components as they were: one added by a hook is not told this time. Removing one waits
  // for the frame's end, so the first `count` stay where they are while a hook adds more (and
  // the list may move in memory, hence the index).
  const auto& components = self->components();
  const size_t count = components.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components[i].get();
    if (c->hearsTriggers_ && c->isActiveAndEnabled()) (c->*hook)(*other);
  }
}

namespace {

template <class X, class Y>
bool Before(const X& x, const Y& y) {
  return x.a != y.a ? x.a < y.a : x.b < y.b;
}
}  // namespace

void Contacts::Step() {
  // A step started from a hook of this one works in lists of its own.
  Scratch nested;
  Scratch& s = stepping_ ? nested : scratch_;
  const bool outermost = !stepping_;
  stepping_ = true;
  s.live.clear();
  for (TouchArea* area : areas_) {
    if (area->live())
      s.live.push_back({area->gameObject().instanceId(), &area->gameObject(), area->WorldBox()});
  }
  s.now.clear();
  for (size_t i = 0; i < s.live.size(); ++i) {
    for (size_t j = i + 1; j < s.live.size(); ++j) {
      if (s.live[i].object == s.live[j].object || !s.live[i].box.Overlaps(s.live[j].box)) continue;
      const bool ordered = s.live[i].id < s.live[j].id;
      const Live& a = ordered ? s.live[i] : s.live[j];
      const Live& b = ordered ? s.live[j] : s.live[i];
      s.now.push_back({a.id, b.id, a.object, b.object});
    }
  }
  std::sort(s.now.begin(), s.now.end(), Before<Touch, Touch>);
  s.now.erase(std::unique(s.now.begin(), s.now.end(),
                          [](const Touch& x, const Touch& y) { return x.a == y.a && x.b == y.b; }),
              s.now.end());

  // Most steps find the contacts of the last one, and then nothing changes hands. Otherwise one
  // merge of the two sorted lists finds what ended, what began and what is kept for the next
  // step, where a contact that goes on keeps the references it has.
  s.ended.clear();
  s.began.clear();
  const bool unchanged =
      std::equal(touching_.begin(), touching_.end(), s.now.begin(), s.now.end(),
                 [](const Pair& p, const Touch& t) { return p.a == t.a && p.b == t.b; });
  if (!unchanged) {
    s.kept.clear();
    size_t i = 0, j = 0;
    while (i < touching_.size() || j < s.now.size()) {
      if (j == s.now.size() || (i < touching_.size() && Before(touching_[i], s.now[j]))) {
        s.ended.push_back(touching_[i++]);
      } else if (i == touching_.size() || Before(s.now[j], touching_[i])) {
        const Touch& t = s.now[j++];
        s.began.push_back(t);
        s.kept.push_back({t.a, t.b, t.first, t.second});
      } else {
        s.kept.push_back(touching_[i++]);
        ++j;
      }
    }
    touching_.swap(s.kept);
    s.kept.clear();
  }

  // Deliveries may switch areas off or ask for objects to go, which happens at the frame's end;
  // a side of an ended contact destroyed since the last step reads empty.
  for (const Pair& p : s.ended) {
    Tell(p.first.get(), p.second.get(), &Component::OnTriggerExit);
    Tell(p.second.get(), p.first.get(), &Component::OnTriggerExit);
  }
  for (const Touch& t : s.began) {
    Tell(t.first, t.second, &Component::OnTriggerEnter);
    Tell(t.second, t.first, &Component::OnTriggerEnter);
  }
  for (const Touch& t : s.now) {
    Tell(t.first, t.second, &Component::OnTriggerStay);
    Tell(t.second, t.first, &Component::OnTriggerStay);
  }
  s.ended.clear();
  if (outermost) stepping_ = false;
}

}  // namespace engine
