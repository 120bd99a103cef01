#include "app/sim/json_lines.h"

#include <cmath>
#include <cstdio>

#include "platform/prefs/json_string.h"

namespace sim {

std::string FormatSeconds(double seconds) {
  return FormatDecimal(seconds);
}

std::string FormatDecimal(double value) {
  if (!std::isfinite(value)) return "null";
  // Values that round to zero print as 0.000, never as -0.000.
  if (std::fabs(value) < 0.0005) value = 0;
  // Room for the largest double written out in full (309 digits) and the decimals.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  return buffer;
}

JsonObject& JsonObject::String(std::string_view key, std::string_view value) {
  return Raw(key, engine::QuotedJsonString(value));
}

JsonObject& JsonObject::Integer(std::string_view key, int64_t value) {
  return Raw(key, std::to_string(value));
}

JsonObject& JsonObject::Raw(std::string_view key, std::string_view json) {
  if (text_.size() > 1) text_ += ',';
  engine::AppendJsonString(text_, key);
  text_ += ':';
  text_ += json;
  return *this;
}

}  // namespace sim
