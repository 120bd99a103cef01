#pragma once

#include <cstddef>

namespace engine {

struct Time;

// Runs every active tween once per frame, after the routines.
class TweenManager {
 public:
  explicit TweenManager(const Time& time) : time_(time) {}
  void Update() {}
  void Clear() {}
  size_t activeCount() const { return 0; }

 private:
  [[maybe_unused]] const Time& time_;
};

}  // namespace engine
