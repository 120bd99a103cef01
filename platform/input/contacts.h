#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/touch_area.h"
#include "platform/objects/ref.h"

namespace engine {

class Engine;
class GameObject;

// Trigger contacts between touch areas, evaluated once per fixed step: enter on the first step
// in contact, stay on every step in contact (the first included), exit when the contact ends or
// either side's touch area is switched off, hidden or destroyed.
class Contacts {
 public:
  void Register(TouchArea& area) { areas_.push_back(&area); }
  void Unregister(const TouchArea& area);
  void Step();
  void Clear() { touching_.clear(); }
  size_t contactCount() const { return touching_.size(); }
  const std::vector<TouchArea*>& areas() const { return areas_; }

 private:
  // A contact kept from one step to the next: either side may be destroyed in between.
  struct Pair {
    uint64_t a, b;  // instance ids of the two objects, a < b
    Ref<GameObject> first, second;
  };
  // A contact found in this step. Nothing is destroyed before the frame's end, so plain
  // pointers hold for the step; only the contacts kept for the next one need references.
  struct Touch {
    uint64_t a, b;
    GameObject* first;
    GameObject* second;
  };
  struct Live {
    uint64_t id;
    GameObject* object;
    Box box;
  };
  // The lists a step works in, kept so that a step allocates nothing once they have grown.
  struct Scratch {
    std::vector<Live> live;
    std::vector<Touch> now, began;
    std::vector<Pair> kept, ended;
  };

  using Hook = void (Component::*)(GameObject&);
  static void Tell(GameObject* self, GameObject* other, Hook hook);

  std::vector<TouchArea*> areas_;
  std::vector<Pair> touching_;  // sorted by (a, b)
  Scratch scratch_;
  bool stepping_ = false;
};

}  // namespace engine
