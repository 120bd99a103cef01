#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { kInfo, kError };

// The message as one printable line: newlines, tabs and other control bytes (from a path, a
// value, a file's contents) are written as escapes (\n, \t, \x1b), so one message is always
// one line wherever a sink prints it.
std::string OneLine(std::string_view message);

// The platform log. Hosts decide where lines go (standard error on desktop, JSON lines in the
// simulator, a list in tests) by adding sinks; with no sink a line goes nowhere.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  void Info(std::string_view message) { Write(LogLevel::kInfo, message); }
  void Error(std::string_view message) { Write(LogLevel::kError, message); }
  void Write(LogLevel level, std::string_view message) const {
    if (sinks_.empty()) return;
    const std::string line = OneLine(message);
    for (const auto& sink : sinks_)
      sink(level, line);
  }
  void AddSink(Sink sink) { sinks_.push_back(std::move(sink)); }

 private:
  std::vector<Sink> sinks_;
};

inline std::string_view LevelName(LogLevel level) {
  return level == LogLevel::kError ? "error" : "info";
}

}  // namespace engine
