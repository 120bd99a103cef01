#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void OnEvent(std::string_view name) = 0;
};

// Game code reports named events here; the host decides where they go by adding sinks.
class Analytics {
 public:
  // Sinks are shared so a host or test can keep a handle to inspect one. A null sink is ignored.
  void AddSink(std::shared_ptr<AnalyticsSink> sink);
  // Every sink receives the event, in the order they were added.
  void LogEvent(std::string_view name);

 private:
  std::vector<std::shared_ptr<AnalyticsSink>> sinks_;
};

}  // namespace engine
