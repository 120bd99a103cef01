#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace sim {

// Seconds with three decimals, as every output line carries them ("12.350").
std::string FormatSeconds(double seconds);
// A JSON number with three decimals; null for a value JSON cannot hold (NaN, infinity).
std::string FormatDecimal(double value);

// Builds one JSON object, keys in the order they are added. Strings are escaped (and made valid
// UTF-8) whatever they hold.
class JsonObject {
 public:
  JsonObject& Time(double seconds) { return Raw("t", FormatSeconds(seconds)); }
  JsonObject& String(std::string_view key, std::string_view value);
  JsonObject& Integer(std::string_view key, int64_t value);
  JsonObject& Bool(std::string_view key, bool value) { return Raw(key, value ? "true" : "false"); }
  JsonObject& Null(std::string_view key) { return Raw(key, "null"); }
  // The value is already JSON.
  JsonObject& Raw(std::string_view key, std::string_view json);
  std::string str() const { return text_ + "}"; }

 private:
  std::string text_ = "{";
};

// Standard output of the simulator: one JSON object per line, each flushed as it is written so
// that a reader on a pipe sees it at once.
class LineWriter {
 public:
  explicit LineWriter(std::ostream& out) : out_(out) {}
  void Write(std::string_view line) {
    out_ << line << '\n';
    out_.flush();
  }
  void Write(const JsonObject& object) { Write(object.str()); }

 private:
  std::ostream& out_;
};

}  // namespace sim
