/*
 * Copies each event name into a growing list in arrival order, repeats included, so a test can
 * query it after the caller's string is gone.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/analytics.h"

namespace engine {

// Keeps every event name, for tests.
class MemoryAnalyticsSink : public AnalyticsSink {
 public:
  void OnEvent(std::string_view name) override { events_.emplace_back(name); }

  const std::vector<std::string>& events() const { return events_; }
  bool Contains(std::string_view name) const { return Count(name) > 0; }
  int Count(std::string_view name) const;

 private:
  std::vector<std::string> events_;
};

}  // namespace engine
