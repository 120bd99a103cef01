/*
 * Keeps an object under the finger by taking the world-space offset between them at the press and
 * adding it to the finger's world point on each drag and on release. The release then compares the
 * two touch areas' boxes, and only an overlapping drop settles on the target and reports itself.
 */
#include "tests/kit/workbench/draggable.h"

#include "platform/analytics/analytics.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/prefs/preferences.h"

namespace workbench {

engine::Vec3 Draggable::PointerWorld(engine::Vec2 screen) const {
  engine::Vec3 world = engine().ScreenToWorldPoint({screen.x, screen.y, 0});
  // The object's own depth replaces the converted one, so the offset has no z part and dragging
  // never changes depth.
  world.z = gameObject().position().z;
  return world;
}

void Draggable::OnPointerDown(const engine::PointerEvent& event) {
  grabOffset_ = gameObject().position() - PointerWorld(event.screenPosition);
}

void Draggable::OnPointerDrag(const engine::PointerEvent& event) {
  gameObject().SetPosition(PointerWorld(event.screenPosition) + grabOffset_);
}

void Draggable::OnPointerUp(const engine::PointerEvent& event) {
  gameObject().SetPosition(PointerWorld(event.screenPosition) + grabOffset_);
  engine::GameObject* target = dropTarget.get();
  const auto* targetArea = target ? target->GetComponent<engine::TouchArea>() : nullptr;
  const auto* ownArea = gameObject().GetComponent<engine::TouchArea>();
  if (!targetArea || !ownArea || !targetArea->live() ||
      !targetArea->WorldBox().Overlaps(ownArea->WorldBox())) {
    return;
  }
  engine::Vec3 settled = target->position();
  // Settling takes the target's x and y but keeps the object's depth.
  settled.z = gameObject().position().z;
  gameObject().SetPosition(settled);
  if (!dropPreference.empty()) engine().preferences().SetInt(dropPreference, 1);
  if (!dropEvent.empty()) engine().analytics().LogEvent(dropEvent);
}

}  // namespace workbench
