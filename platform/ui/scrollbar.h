#pragma once

#include "platform/input/pointer_handler.h"
#include "platform/objects/component.h"
#include "platform/objects/math.h"
#include "platform/objects/ref.h"
#include "platform/objects/transient.h"
#include "platform/ui/ui_event.h"

namespace engine {

class GameObject;

// A value from 0 to 1 shown as a handle on a track. The track is the scrollbar's own rectangle:
// its Graphic (which also catches the touches that drag it), else its touch area. A finger on the
// handle drags it; a finger elsewhere on the track brings the handle's centre under it first.
// A linked ScrollView sets the handle's size and follows the value.
class Scrollbar final : public Behaviour<Scrollbar>, public PointerHandler {
 public:
  enum class Direction { kLeftToRight, kRightToLeft, kBottomToTop, kTopToBottom };

  Direction direction = Direction::kLeftToRight;
  // The handle's length as a share of the track, 0-1.
  float size = 0.2f;
  // Fingers can drag it. Setting the value from code works either way.
  bool interactable = true;
  // Optional: a child of the scrollbar (unscaled), placed along the track to show the value; a
  // Graphic on it gets the handle's length.
  Ref<GameObject> handle;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to 0-1; the handlers run when the value changes. A handler that sets the value again
  // (a linked view putting it back) is heard once the running handlers are done, so that every
  // handler hears the values in order and ends on the last one.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  bool horizontal() const {
    return direction == Direction::kLeftToRight || direction == Direction::kRightToLeft;
  }

  void Start() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  struct Track {
    float start = 0, length = 0;  // along the axis, in local units
  };
  struct Drag {
    bool active = false;
    float grab = 0;  // where on the handle the finger holds it, as a share of the track
  };
  bool TrackOf(Track& track) const;
  // 0 at the track's start, 1 at its end, in the scrollbar's direction.
  float ShareAt(Vec2 screen, const Track& track) const;
  float HandleCentre(float value) const;
  void LayoutHandle();

  float value_ = 0;
  Transient<Drag> drag_;
  struct Notice {
    bool running = false;  // the handlers are being told of a value
    bool again = false;    // and a handler set another one meanwhile
  };
  Transient<Notice> notice_;
};

}  // namespace engine
