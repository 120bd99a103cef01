/*
 * Null sinks are turned away on entry, so the event loop calls each one unchecked.
 */
#include "platform/analytics/analytics.h"

namespace engine {

void Analytics::AddSink(std::shared_ptr<AnalyticsSink> sink) {
  if (sink) sinks_.push_back(std::move(sink));
}

void Analytics::LogEvent(std::string_view name) {
  for (const auto& sink : sinks_)
    sink->OnEvent(name);
}

}  // namespace engine
