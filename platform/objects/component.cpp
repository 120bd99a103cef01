/*
 * Gates a component's switching and routines on the state of its owner. Hooks go through
 * Lifecycle, routines go to the engine's scheduler with this component as owner, and SendMessage
 * runs the thunks that Expose stored.
 */
#include "platform/objects/component.h"

#include "platform/engine.h"
#include "platform/log/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/internal/lifecycle.h"

namespace engine {

Engine& Component::engine() const {
  return owner_->engine();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake, or under a hidden object, only the flag changes; Lifecycle::Activate reads it
  // when the object wakes.
  if (!owner_ || !awoken_ || !owner_->activeInHierarchy()) return;
  if (enabled) {
    Lifecycle::Activate(*this);
  } else {
    Lifecycle::Deactivate(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_ || destroyed_ || !owner_->activeInHierarchy()) {
    if (owner_) {
      engine().log().Error("routine not started: object '" + owner_->name() + "' is inactive");
    }
    return {};
  }
  return engine().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (owner_) engine().routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (owner_) engine().routines().StopAllOf(*this);
}

bool Component::SendMessage(std::string_view name) {
  bool handled = false;
  // Copy: the operation may expose more operations.
  const auto messages = messages_;
  for (const auto& [message, thunk] : messages) {
    // No early exit: a name exposed twice runs both operations, in the order they were exposed.
    if (message == name) {
      thunk(*this);
      handled = true;
    }
  }
  return handled;
}

}  // namespace engine
