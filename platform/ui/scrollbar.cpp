/*
 * Turns finger positions into a value from 0 to 1 and places the handle to show it. Pointer events
 * convert a screen point into a share of the track and hand the resulting value to SetValue, which
 * clamps it, moves the handle and then tells the handlers. The handle's centre travels between
 * size/2 and 1 - size/2 of the track, so HandleCentre and the division in OnPointerDrag are
 * inverses and must change together.
 */
#include "platform/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/ui/graphic.h"

namespace engine {

namespace {
bool Reversed(Scrollbar::Direction d) {
  return d == Scrollbar::Direction::kRightToLeft || d == Scrollbar::Direction::kTopToBottom;
}
float& Along(Vec3& v, bool horizontal) {
  return horizontal ? v.x : v.y;
}
}  // namespace

void Scrollbar::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  if (value_ == before) return;
  Notice& notice = *notice_;
  // A handler called SetValue from inside the loop below. The value is already stored and the
  // handle placed; the outer call announces it in its next round.
  if (notice.running) {
    notice.again = true;
    return;
  }
  notice.running = true;
  // Handlers that keep changing the value back and forth are heard a bounded number of times.
  constexpr int kMostRounds = 8;
  for (int round = 0; round < kMostRounds; ++round) {
    notice.again = false;
    const float announced = value_;
    onValueChanged.Invoke(announced);
    // A handler that changed the value and then restored it leaves nothing new to announce.
    if (!notice.again || value_ == announced) break;
  }
  notice.running = false;
  notice.again = false;
}

void Scrollbar::SetValueWithoutNotify(float value) {
  // A NaN from a division upstream must not stick: it would never compare equal again.
  value_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  LayoutHandle();
}

void Scrollbar::Start() {
  LayoutHandle();
}

bool Scrollbar::TrackOf(Track& track) const {
  const bool h = horizontal();
  if (const auto* graphic = gameObject().GetComponent<Graphic>()) {
    const float length = h ? graphic->size.x : graphic->size.y;
    // A graphic 200 long with pivot 0.5 starts at -100.
    track = {-(h ? graphic->pivot.x : graphic->pivot.y) * length, length};
  } else if (const auto* area = gameObject().GetComponent<TouchArea>()) {
    const float length = h ? area->size.x : area->size.y;
    track = {(h ? area->offset.x : area->offset.y) - length / 2, length};
  } else {
    return false;
  }
  // ShareAt divides by this length.
  return track.length > 0;
}

float Scrollbar::ShareAt(Vec2 screen, const Track& track) const {
  Vec3 local =
      gameObject().InverseTransformPoint(engine().ScreenToWorldPoint({screen.x, screen.y}));
  const float share = (Along(local, horizontal()) - track.start) / track.length;
  return Reversed(direction) ? 1 - share : share;
}

float Scrollbar::HandleCentre(float value) const {
  const float s = std::clamp(size, 0.0f, 1.0f);
  // With size 0.2, value 0 puts the centre at 0.1 and value 1 at 0.9.
  return s / 2 + value * (1 - s);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Track track;
  if (!interactable || !TrackOf(track)) return;
  const float at = ShareAt(event.screenPosition, track);
  const float centre = HandleCentre(value_);
  const bool onHandle = std::abs(at - centre) <= std::clamp(size, 0.0f, 1.0f) / 2;
  drag_->active = true;
  // Keeping the offset stops a held handle from jumping; with 0, the drag below centres it under
  // the finger.
  drag_->grab = onHandle ? at - centre : 0;
  OnPointerDrag(event);
}

void Scrollbar::OnPointerDrag(const PointerEvent& event) {
  Track track;
  if (!drag_->active || !interactable || !TrackOf(track)) return;
  const float s = std::clamp(size, 0.0f, 1.0f);
  if (s >= 1) return;  // the handle fills the track: nothing to choose
  const float centre = ShareAt(event.screenPosition, track) - drag_->grab;
  // With size 0.2, a centre at 0.7 gives 0.6 / 0.8 = 0.75.
  SetValue((centre - s / 2) / (1 - s));
}

void Scrollbar::OnPointerUp(const PointerEvent& event) {
  // The last position must be applied before the drag ends, as an inactive drag is ignored.
  OnPointerDrag(event);
  drag_->active = false;
}

void Scrollbar::LayoutHandle() {
  GameObject* knob = handle.get();
  Track track;
  if (!knob || !TrackOf(track)) return;
  const float centre = HandleCentre(value_);
  const float share = Reversed(direction) ? 1 - centre : centre;
  const bool h = horizontal();
  Vec3 local = gameObject().InverseTransformPoint(knob->position());
  // Replacing one coordinate keeps the handle's place across the track.
  Along(local, h) = track.start + share * track.length;
  knob->SetPosition(gameObject().TransformPoint(local));
  if (auto* graphic = knob->GetComponent<Graphic>()) {
    (h ? graphic->size.x : graphic->size.y) = std::clamp(size, 0.0f, 1.0f) * track.length;
  }
}

}  // namespace engine
