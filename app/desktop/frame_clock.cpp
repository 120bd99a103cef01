/*
 * Turns counter readings into capped seconds: at a frequency of 1000, readings 5000 and 5016 give
 * 0.016.
 */
#include "app/desktop/frame_clock.h"

#include <algorithm>

namespace desktop {

double FrameClock::Tick(uint64_t now) {
  const uint64_t previous = last_;
  last_ = now;
  // A reading below the last one gives 0, as the unsigned difference would wrap to a huge value.
  if (!started_ || frequency_ == 0 || now < previous) {
    started_ = true;
    return 0;
  }
  return std::min(static_cast<double>(now - previous) / static_cast<double>(frequency_), kMaxFrame);
}

}  // namespace desktop
