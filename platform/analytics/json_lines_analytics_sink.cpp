#include "platform/analytics/json_lines_analytics_sink.h"

#include <cerrno>
#include <system_error>

#include "platform/prefs/json_string.h"

namespace engine {

std::string FormatIso8601Utc(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const auto milliseconds = floor<std::chrono::milliseconds>(time);
  const auto day = floor<days>(milliseconds);
  const year_month_day date(day);
  const hh_mm_ss clock(milliseconds - day);
  char text[96];
  std::snprintf(
      text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
      static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
      static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
  return text;
}

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path file, Log& log, Clock clock)
    : path_(std::move(file)), log_(log), clock_(std::move(clock)) {
  EnsureOpen();
}

bool JsonLinesAnalyticsSink::EnsureOpen() {
  if (file_) return true;
  file_.reset(std::fopen(path_.c_str(), "ab"));
  if (!file_) ReportFailure("cannot open");
  return file_ != nullptr;
}

void JsonLinesAnalyticsSink::ReportFailure(std::string_view what) {
  if (!failing_) {
    log_.Error("analytics: " + std::string(what) + " " + path_.string() + " (" +
               std::system_category().message(errno) + "); events are dropped until it works");
  }
  failing_ = true;
}

void JsonLinesAnalyticsSink::OnEvent(std::string_view name) {
  if (!EnsureOpen()) return;
  std::string line = "{\"event\":";
  AppendJsonString(line, name);
  line += ",\"time\":\"" + FormatIso8601Utc(clock_()) + "\"}\n";
  if (std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size() ||
      std::fflush(file_.get()) != 0) {
    ReportFailure("cannot write");
    // Reopen next time: the stream may be stuck in an error state.
    file_.reset();
    return;
  }
  failing_ = false;
}

}  // namespace engine
