#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// Something drawn on an object: a picture or a text. Its rectangle (size, pivot) is in the
// object's local units; under a canvas those are design pixels.
class Graphic : public Component {
 public:
  Color color = Color::White();  // tint, with alpha
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};
  // Catches touches: takes presses itself and blocks what lies beneath.
  bool raycastTarget = false;
  // Among world objects, higher draws later (on top); ties go by hierarchy order.
  int sortingOrder = 0;

  bool ContainsWorldPoint(Vec3 world) const;
};

}  // namespace engine
