/*
 * Adjusts a tween after its creation by finding its id in the manager and writing straight into
 * the manager's lists. The index is looked up afresh on each call, since a sweep moves records.
 * Setters that touch what the short way relies on call Refresh, which drops the steady stretch. A
 * handle only borrows its manager, which must still exist when it is used.
 */
#include "platform/tween/tween_handle.h"

#include <algorithm>

#include "platform/tween/internal/tween_record.h"
#include "platform/tween/tween_manager.h"

namespace engine {

using namespace tween_flags;

size_t TweenHandle::Index() const {
  return manager_ ? manager_->IndexOf(id_) : TweenManager::kNotFound;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
  if (const size_t i = Index(); i != TweenManager::kNotFound) {
    manager_->records_[i].ease = ease;
    manager_->Refresh(i);  // the short way serves the default ease on its own
  }
  return *this;
}

// Refused once started, because a shake then keeps its current step in the same union slot as the
// delay.
TweenHandle TweenHandle::SetDelay(float seconds) const {
  const size_t i = Index();
  if (i != TweenManager::kNotFound && !manager_->records_[i].has(kStarted)) {
    manager_->details_[i].delay = SanitisedSeconds(seconds);
  }
  return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
  if (const size_t i = Index(); i != TweenManager::kNotFound) {
    manager_->details_[i].loops = loops < 0 ? -1 : std::max(loops, 1);
    manager_->records_[i].loopType = type;
    manager_->Refresh(i);  // the steady stretch ends with the run, and runs backwards in a yoyo
  }
  return *this;
}

// Starting replaces the speed in the duration field with seconds, so the flag must not change
// afterwards.
TweenHandle TweenHandle::SetSpeedBased(bool speedBased) const {
  const size_t i = Index();
  if (i != TweenManager::kNotFound && !manager_->records_[i].has(kStarted)) {
    uint8_t& options = manager_->details_[i].options;
    options =
        speedBased ? options | tween_options::kSpeedBased : options & ~tween_options::kSpeedBased;
  }
  return *this;
}

TweenHandle TweenHandle::SetRealTime(bool realTime) const {
  const size_t i = Index();
  if (i == TweenManager::kNotFound) return *this;
  TweenRecord& r = manager_->records_[i];
  if (r.has(kRealTime) == realTime) return *this;
  // Carry the readings over to the other clock so that the time already waited or run counts.
  const double shift = manager_->Now(realTime) - manager_->Now(!realTime);
  // With game time 5 and real time 9 the shift is 4: a tween made at 4 becomes one made at 8,
  // still 1 s old.
  manager_->details_[i].createdAt += shift;
  r.startAt += shift;
  r.flags = realTime ? r.flags | kRealTime : r.flags & ~kRealTime;
  manager_->Refresh(i);  // the steady stretch was on the other clock
  return *this;
}

// The option bit is what TryStart checks, so a callback set after the start is stored but not
// called.
TweenHandle TweenHandle::OnStart(std::function<void()> callback) const {
  const size_t i = Index();
  if (i == TweenManager::kNotFound) return *this;
  if (callback) manager_->details_[i].options |= tween_options::kHasOnStart;
  manager_->callbacks_[i].onStart = std::move(callback);
  return *this;
}

// The flag keeps the tween off the short way, which runs no callbacks.
TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
  const size_t i = Index();
  if (i == TweenManager::kNotFound) return *this;
  if (callback) manager_->records_[i].flags |= kHasOnUpdate;
  manager_->callbacks_[i].onUpdate = std::move(callback);
  manager_->Refresh(i);
  return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
  if (const size_t i = Index(); i != TweenManager::kNotFound) {
    manager_->callbacks_[i].onComplete = std::move(callback);
  }
  return *this;
}

// Only marks the tween dead, so a callback may kill its own tween without moving any records.
void TweenHandle::Kill() const {
  if (manager_) manager_->Kill(*this);
}

bool TweenHandle::active() const {
  return Index() != TweenManager::kNotFound;
}

}  // namespace engine
