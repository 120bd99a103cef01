#include "platform/tween/tween_handle.h"

#include <algorithm>

#include "platform/tween/internal/tween_record.h"
#include "platform/tween/tween_manager.h"

namespace engine {

using namespace tween_flags;

TweenHandle TweenHandle::SetEase(Ease ease) const {
  if (TweenRecord* r = manager_ ? manager_->Find(id_) : nullptr) r->ease = ease;
  return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
  TweenRecord* r = manager_ ? manager_->Find(id_) : nullptr;
  if (r && !r->has(kStarted)) r->delay = SanitisedSeconds(seconds);
  return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
  if (TweenRecord* r = manager_ ? manager_->Find(id_) : nullptr) {
    r->loops = loops < 0 ? -1 : std::max(loops, 1);
    r->loopType = type;
  }
  return *this;
}

TweenHandle TweenHandle::SetSpeedBased(bool speedBased) const {
  TweenRecord* r = manager_ ? manager_->Find(id_) : nullptr;
  if (r && !r->has(kStarted)) {
    r->flags = speedBased ? r->flags | kSpeedBased : r->flags & ~kSpeedBased;
  }
  return *this;
}

TweenHandle TweenHandle::SetRealTime(bool realTime) const {
  TweenRecord* r = manager_ ? manager_->Find(id_) : nullptr;
  if (!r || r->has(kRealTime) == realTime) return *this;
  // Carry the readings over to the other clock so that the time already waited or run counts.
  const double shift = manager_->Now(realTime) - manager_->Now(!realTime);
  r->createdAt += shift;
  r->startAt += shift;
  r->flags = realTime ? r->flags | kRealTime : r->flags & ~kRealTime;
  return *this;
}

TweenHandle TweenHandle::OnStart(std::function<void()> callback) const {
  TweenRecord* r = manager_ ? manager_->Find(id_) : nullptr;
  if (!r) return *this;
  if (callback) r->flags |= kHasOnStart;
  manager_->CallbacksOf(*r).onStart = std::move(callback);
  return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
  TweenRecord* r = manager_ ? manager_->Find(id_) : nullptr;
  if (!r) return *this;
  if (callback) r->flags |= kHasOnUpdate;
  manager_->CallbacksOf(*r).onUpdate = std::move(callback);
  return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
  if (TweenRecord* r = manager_ ? manager_->Find(id_) : nullptr) {
    manager_->CallbacksOf(*r).onComplete = std::move(callback);
  }
  return *this;
}

void TweenHandle::Kill() const {
  if (manager_) manager_->Kill(*this);
}

bool TweenHandle::active() const {
  return manager_ && manager_->Find(id_) != nullptr;
}

}  // namespace engine
