#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Sums of saved values and scene values (cash, a bill, a visit count) have no bound of their
// own, but a 32-bit sum past the integer range would be undefined behaviour: they stop at the
// range's ends instead.
namespace saturating {

inline int32_t Sum(int64_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace saturating
