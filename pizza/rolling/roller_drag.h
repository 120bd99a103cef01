#pragma once

#include "core/drag/drag.h"
#include "platform/objects/math.h"
#include "platform/objects/ref.h"

class DoughRolling;

// The rolling pin. It moves only up and down, between the heights of min_y and max_y; while it
// is held and has moved, it and the dough play their clips (the barrel turning, the dough
// flattening) with the rolling sound, and both freeze where they are when it stops or is let go.
class RollerDrag : public engine::Behaviour<RollerDrag, Drag> {
 public:
  engine::Ref<DoughRolling> _doughRollinggScript;
  engine::Ref<engine::GameObject> max_x, min_x;  // not read: the pin never moves sideways
  engine::Ref<engine::GameObject> max_y, min_y;
  engine::Ref<engine::GameObject> Indicator;
  bool is_down = false;
  float dec_scale = 1;  // not read

  // The hint hand slides this far up its parent, over and over, until the pin is pressed.
  static constexpr float kHintTopY = 336;
  static constexpr float kHintSeconds = 1;

  void Start() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  // Switches the pin's and the dough's clips on or off.
  void SetRolling(bool on);
  bool PlacementChanged() const;
  void NotePlacement();

  // The placement when the moved-check last looked: what "has not moved since" compares with.
  engine::Vec3 notedPosition_, notedRotation_, notedScale_;
};
