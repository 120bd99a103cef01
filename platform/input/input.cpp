#include "platform/input/input.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/input/pointer_handler.h"
#include "platform/input/touch_area.h"
#include "platform/scene/draw_order.h"
#include "platform/ui/graphic.h"

namespace engine {

namespace {
// A picture that was hit passes the touch up to the nearest ancestor that handles touches (a
// button's label hands it to the button); with none, the picture swallows it.
GameObject* HandlerTarget(GameObject* hit, bool viaTouchArea) {
  if (!hit || viaTouchArea) return hit;
  for (GameObject* o = hit; o; o = o->parent()) {
    if (HandlesTouches(*o)) return o;
  }
  return hit;
}

}  // namespace

GameObject* Input::HitTest(const Engine& engine, Vec2 screen) {
  const Vec3 world = engine.ScreenToWorldPoint({screen.x, screen.y, 0});
  for (const DrawOrderCache::Touchable& t : engine.drawOrder().TouchablesTopmostFirst(engine)) {
    if (t.area && t.area->live() && t.area->Contains(world)) return t.object;
    if (t.graphic && t.graphic->raycastTarget && t.graphic->enabled() &&
        t.graphic->ContainsWorldPoint(world)) {
      return t.object;
    }
  }
  return nullptr;
}

void Input::Deliver(const Engine& engine, void (PointerHandler::*handler)(const PointerEvent&),
                    const PointerEvent& event) {
  GameObject* target = pressed_.get();
  if (!target || !target->activeInHierarchy()) return;
  if (handlersOf_ != target || handlersVersion_ != engine.structureVersion()) {
    handlers_.clear();
    for (const auto& c : target->components()) {
      if (auto* h = dynamic_cast<PointerHandler*>(c.get())) handlers_.push_back({c.get(), h});
    }
    handlersOf_ = target;
    handlersVersion_ = engine.structureVersion();
  }
  // Handlers may add or remove components; the list as it was is called. Only the next delivery
  // looks it up again, so it stays as it is while this one runs.
  for (const Handler& h : handlers_) {
    if (h.component->isActiveAndEnabled()) (h.handler->*handler)(event);
  }
}

void Input::Notify(std::string_view kind, Vec2 at) const {
  if (observer_) observer_(kind, pressed_.get(), at);
}

void Input::Dispatch(Engine& engine) {
  backPressed_ = backQueued_;
  backQueued_ = false;
  // Handlers may queue more; that waits for the next frame.
  delivering_.clear();
  delivering_.swap(queue_);
  for (const Sample& s : delivering_) {
    switch (s.kind) {
      case Kind::kDown: {
        if (held_) break;  // one finger only
        held_ = true;
        finger_ = s.finger;
        position_ = lastDelivered_ = s.screen;
        GameObject* hit = HitTest(engine, s.screen);
        const bool viaArea =
            hit && hit->GetComponent<TouchArea>() && hit->GetComponent<TouchArea>()->live();
        pressed_ = HandlerTarget(hit, viaArea);
        Notify("press", s.screen);
        Deliver(engine, &PointerHandler::OnPointerDown, {s.screen, {}, nullptr});
        break;
      }
      case Kind::kMove:
        if (held_ && s.finger == finger_) position_ = s.screen;
        break;
      case Kind::kUp: {
        if (!held_ || s.finger != finger_) break;
        position_ = s.screen;
        held_ = false;
        PointerEvent event{s.screen, s.screen - lastDelivered_, HitTest(engine, s.screen)};
        lastDelivered_ = s.screen;
        Notify("release", s.screen);
        Deliver(engine, &PointerHandler::OnPointerUp, event);
        pressed_ = nullptr;
        break;
      }
    }
  }
  if (held_) {
    PointerEvent event{position_, position_ - lastDelivered_, nullptr};
    if (!(position_ == lastDelivered_)) Notify("drag", position_);
    lastDelivered_ = position_;
    Deliver(engine, &PointerHandler::OnPointerDrag, event);
  }
}

void Input::LiftForLoad() {
  if (!held_) return;
  held_ = false;
  Notify("lift", position_);
  pressed_ = nullptr;
}

void Input::Reset() {
  // What the host queued for this frame stays: it is meant for the scene that is now loaded.
  held_ = false;
  pressed_ = nullptr;
  backQueued_ = backPressed_ = false;
}

}  // namespace engine
