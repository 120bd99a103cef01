/*
 * Counts exact, case-sensitive matches by scanning the whole list; an unknown name gives 0.
 */
#include "platform/analytics/memory_analytics_sink.h"

#include <algorithm>

namespace engine {

int MemoryAnalyticsSink::Count(std::string_view name) const {
  return static_cast<int>(std::count(events_.begin(), events_.end(), name));
}

}  // namespace engine
