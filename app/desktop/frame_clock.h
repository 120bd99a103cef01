#pragma once

#include <cstdint>

namespace desktop {

// Real time between frames from a steady counter. A frame never counts for more than kMaxFrame
// seconds, so that a stall (a dragged window, a debugger, a sleeping laptop) does not make the
// game jump ahead.
class FrameClock {
 public:
  static constexpr double kMaxFrame = 0.1;

  explicit FrameClock(uint64_t frequency) : frequency_(frequency) {}
  // Seconds since the previous call (zero on the first), capped.
  double Tick(uint64_t now);

 private:
  uint64_t frequency_;
  uint64_t last_ = 0;
  bool started_ = false;
};

}  // namespace desktop
