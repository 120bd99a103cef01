#pragma once

#include "platform/input/pointer_handler.h"
#include "platform/objects/component.h"
#include "platform/objects/math.h"
#include "platform/objects/ref.h"
#include "platform/objects/transient.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/ui_event.h"

namespace engine {

class GameObject;

// A window onto content larger than itself, dragged by a finger. Fingers reach the view through
// a picture that catches touches on its object or on the content (or a touch area on its
// object); it logs an error when it starts without either. The content moves only along the
// enabled axes and never past its ends: at normalized position 0 its left (bottom) edge lines up
// with the window's, at 1 its right (top) edge.
//
// Switching the component off (or hiding its object) freezes the content against fingers and
// against its scrollbars, and stops its glide: a value that a finger or code gives a linked
// scrollbar meanwhile is put back to where the content is, so the scrollbars always show the
// content's place. Only the normalized-position setters still place a frozen content. The content
// may also be moved by others (a tween), switched on or off; the view notices on its next frame,
// updates its scrollbars and notifies, without pulling the content back between its ends. (One
// limit: a view that stays switched off while its object is hidden and shown again notices such
// moves only once it is switched on again, as no hook of it runs meanwhile.)
class ScrollView final : public Behaviour<ScrollView>, public PointerHandler {
 public:
  Ref<GameObject> content;
  bool horizontal = true;
  bool vertical = false;
  // The visible window, centred on this object's origin, in its local units.
  Vec2 viewportSize{100, 100};
  // The content's extent, centred on the content's origin, in the content's local units.
  Vec2 contentSize{100, 100};
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  // After a release the content glides on and slows down; decelerationRate is the share of its
  // speed left after one second. Game time, so it is exact in simulated time.
  bool inertia = true;
  float decelerationRate = 0.135f;
  // The normalized position after every move of the content.
  UiEvent<Vec2> onValueChanged;

  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
  Vec2 normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
  // The glide's speed, in the view's local units per second.
  Vec2 velocity() const { return motion_->velocity; }
  void StopMovement() { motion_->velocity = {}; }

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  struct Span {
    float min = 0, max = 0;
    float length() const { return max - min; }
  };
  struct Link {
    Ref<Scrollbar> bar;
    int listener = 0;
  };
  struct Motion {
    bool dragging = false;
    Vec2 velocity;
    Vec2 lastSeen;  // the content's low edges after the last move the view made or noticed
    bool seen = false;
    bool syncing = false;
    Link links[2];
    RoutineHandle watch;  // notices moves while the view is switched off
  };

  // The content's extent along an axis, in the view's local units.
  bool ContentSpan(int axis, Span& span) const;
  Span ViewportSpan(int axis) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float position);
  struct Moved {
    Vec2 distance;
    bool stopped[2] = {false, false};  // held back by an end
  };
  // Moves the content by a distance in the view's local units along the axes it scrolls on,
  // kept between its ends.
  Moved MoveContent(Vec2 delta);
  void Translate(Vec2 delta);
  void ApplyDrag(Vec2 screenDelta);
  void Glide(float deltaTime);
  void AfterMove();
  // Moved by someone else since the view last looked: scrollbars and listeners hear of it.
  void NoticeMoves();
  Routine WatchWhileOff();
  Vec2 ContentEdges() const;
  void EnsureLinked();
  void OnScrollbarValue(int axis, float value);
  void UpdateScrollbars(bool notify);
  Ref<Scrollbar>& ScrollbarOf(int axis) {
    return axis == 0 ? horizontalScrollbar : verticalScrollbar;
  }
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }

  Transient<Motion> motion_;
};

}  // namespace engine
