#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ref.h"

namespace engine {

class Engine;
class GameObject;
class TouchArea;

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
  struct Pair {
    uint64_t a, b;  // instance ids of the two objects, a < b
    Ref<GameObject> first, second;
  };
  std::vector<TouchArea*> areas_;
  std::vector<Pair> touching_;  // sorted by (a, b)
};

}  // namespace engine
