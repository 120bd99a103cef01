#pragma once

#include "platform/objects/component.h"
#include "platform/objects/math.h"

namespace engine {

// Axis-aligned box in world space.
struct Box {
  Vec2 min, max;
  bool Overlaps(const Box& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

// The box-shaped area of an object that fingers hit and that trigger contacts use. Size and
// offset are in the object's local units. Switching it off makes the object ignore both.
class TouchArea final : public Behaviour<TouchArea> {
 public:
  TouchArea() = default;
  explicit TouchArea(Vec2 size, Vec2 offset = {}) : size(size), offset(offset) {}

  Vec2 size{1, 1};
  Vec2 offset;

  // Enabled and on an active object: hit by fingers and part of trigger contacts.
  bool live() const;
  bool Contains(Vec3 worldPoint) const;
  Box WorldBox() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  // The world box with what it was made from: trigger contacts ask for every live area's box on
  // every fixed step, and most areas stand still between steps.
  mutable Mat4 boxWorld_;
  mutable Vec2 boxSize_, boxOffset_;
  mutable Box box_;
  mutable bool boxKnown_ = false;
};

}  // namespace engine
