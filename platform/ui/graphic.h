#pragma once

#include "platform/objects/component.h"
#include "platform/objects/math.h"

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
  // The touch box is at least this large, grown evenly around the picture's rectangle, so that a
  // small picture can still be an easy target for a small finger. Local units, like size.
  Vec2 minimumHitSize{0, 0};
  // Among world objects, higher draws later (on top); ties go by hierarchy order.
  int sortingOrder = 0;

  bool ContainsWorldPoint(Vec3 world) const;
  // The rectangle that touches hit, in local units: the picture's rectangle grown to
  // minimumHitSize. min is its bottom-left corner.
  struct Rect {
    Vec2 min, max;
  };
  Rect HitRect() const;
};

}  // namespace engine
