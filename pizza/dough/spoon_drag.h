#pragma once

#include "core/drag/drag.h"
#include "platform/input/pointer_handler.h"
#include "platform/objects/component.h"
#include "platform/objects/math.h"
#include "platform/objects/ref.h"

class DoughMaking;

namespace dough {
// Whether the point lies strictly inside the box whose sides run through the four x and y values:
// a point on a side is outside, so the spoon never reaches the bowl's rim.
inline bool StrictlyInside(engine::Vec3 point, float left, float right, float bottom, float top) {
  return point.x > left && point.x < right && point.y > bottom && point.y < top;
}
}  // namespace dough

// The mixing spoon. Held, it follows the finger inside a box over the bowl; on every frame it
// has moved while held, the mixing animation runs on and the ingredient layers shrink away.
// Let go, it hops back to where it was picked up and the mixing pauses.
class SpoonDrag : public engine::Behaviour<SpoonDrag>, public engine::PointerHandler {
 public:
  static constexpr float kReturnJumpHeight = 1.5f;  // world units
  static constexpr float kReturnSeconds = 0.5f;
  static constexpr engine::Vec3 kHintTarget{256, 142, 0};  // in the spoon's own space
  static constexpr float kHintSeconds = 1;
  static constexpr double kHintDelaySeconds = 1;
  static constexpr float kShrinkPerFrame = 0.03f;

  bool is_dragable = true;
  bool is_allowed_to_return = true;
  engine::Vec2 offsetValue;  // screen pixels
  engine::Vec3 old_position;
  engine::Vec3 old_scale;
  engine::Vec3 screenPoint;  // only z, the depth, is used
  engine::Vec3 offset;
  drag::ActionEvent ActionDownEvent;
  drag::ActionEvent ActionMoveEvent;
  drag::ActionEvent ActionUpEvent;

  engine::Ref<DoughMaking> _doughMakingScript;
  // The spoon's x stays strictly between these objects' x, its y between theirs.
  engine::Ref<engine::GameObject> max_x, min_x, max_y, min_y;
  bool is_down = false;
  float dec_scale = 1;
  engine::Ref<engine::GameObject> Indicator;

  void Start() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  void IndicatorSpoon();
  // Raises ActionMoveEvent; for scene bindings.
  void _rem_event_function();

 private:
  struct Placement {
    engine::Vec3 position, rotation, scale;
    bool operator==(const Placement&) const = default;
  };

  engine::Vec3 WorldPointOf(engine::Vec2 screen) const;
  bool InsideBounds(engine::Vec3 target);
  void SetTouchAreaOn(bool on);
  void ReturnLanded();
  // Notes whether the spoon has moved, turned or changed size since the last frame: the
  // changed-flag that only a stirring frame clears.
  void NoteChanges();
  void Stir();

  Placement last_{};
  bool seen_ = false;
  bool changed_ = true;
  bool boundsReported_ = false;
};
