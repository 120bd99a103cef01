#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/analytics/analytics.h"
#include "platform/log/background_writer.h"
#include "platform/log/log.h"

namespace engine {

// Appends one line per event to a file: {"event":"NAME","time":"2024-05-01T12:34:56.789Z"}.
// Each line is flushed as it is written, so a crash loses at most the event being written. If the
// file cannot be opened or written, the first failure of a run is logged and opening is retried on
// the next event.
//
// Given a BackgroundWriter, the sink only stamps and queues each line where the event happens
// (inside a frame) and the writer's thread opens, writes and flushes the file, in order; failures
// are then logged from that thread, so the log's sinks must take lines from any thread.
class JsonLinesAnalyticsSink : public AnalyticsSink {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  JsonLinesAnalyticsSink(
      std::filesystem::path file, Log& log,
      Clock clock = [] { return std::chrono::system_clock::now(); });
  // The writer must outlive the sink.
  JsonLinesAnalyticsSink(std::filesystem::path file, Log& log, BackgroundWriter& writer);
  JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
  JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;
  // Waits for the lines still queued.
  ~JsonLinesAnalyticsSink() override;

  void OnEvent(std::string_view name) override;

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  bool EnsureOpen();
  void WriteLine(const std::string& line);
  void ReportFailure(std::string_view what, std::string_view why);

  std::filesystem::path path_;
  Log& log_;
  Clock clock_;
  BackgroundWriter* writer_ = nullptr;
  std::unique_ptr<std::FILE, FileCloser> file_;
  bool failing_ = false;
};

// "YYYY-MM-DDTHH:MM:SS.mmmZ", in UTC.
std::string FormatIso8601Utc(std::chrono::system_clock::time_point time);

}  // namespace engine
