#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/tween/ease.h"
#include "platform/tween/tween_options.h"

namespace engine {

class TweenManager;

// Refers to one tween by id, for fluent set-up:
//   tweens.Move(box, {1, 2, 0}, 0.5f).SetEase(Ease::kOutBack).SetDelay(0.2f).OnComplete(done);
// Once the tween has completed or been killed every call does nothing, so a handle may be kept
// and used at any time. Options that shape the start (delay, speed basis, clock) take effect
// only until the tween starts.
class TweenHandle {
 public:
  TweenHandle() = default;

  TweenHandle SetEase(Ease ease) const;
  // Seconds to wait before starting; start values are read when the wait is over.
  TweenHandle SetDelay(float seconds) const;
  // Runs `loops` times in all; -1 (or any negative count) runs until killed. 0 counts as 1.
  TweenHandle SetLoops(int loops, LoopType type = LoopType::kRestart) const;
  // The duration given was a speed in units (or degrees) per second; the duration follows from
  // the distance once the tween starts. Shakes have no distance and keep their duration.
  TweenHandle SetSpeedBased(bool speedBased = true) const;
  // Runs on real time, unaffected by the game's time scale (for menus shown while paused).
  TweenHandle SetRealTime(bool realTime = true) const;
  // Called once, after the delay, when the start values have been read.
  TweenHandle OnStart(std::function<void()> callback) const;
  // Called every frame the tween has moved, after the new value is applied.
  TweenHandle OnUpdate(std::function<void()> callback) const;
  // Called once when the last loop ends; never for a tween killed or dropped before then.
  TweenHandle OnComplete(std::function<void()> callback) const;

  // Stops the tween where it is, without completing it.
  void Kill() const;
  // True until the tween completes, is killed or is found with its target gone.
  bool active() const;
  uint64_t id() const { return id_; }

 private:
  friend class TweenManager;
  TweenHandle(TweenManager* manager, uint64_t id) : manager_(manager), id_(id) {}
  // Where the tween is in its manager's lists, while it is neither completed nor killed.
  size_t Index() const;

  TweenManager* manager_ = nullptr;
  uint64_t id_ = 0;
};

}  // namespace engine
