/*
 * Turns each analytics event into one JSON line with a UTC timestamp and appends it to a file.
 * OnEvent builds the line, then calls WriteLine directly or queues that call on the writer;
 * WriteLine opens the file if needed, writes and flushes. With a writer, opening and writing
 * happen in queued jobs, so the thread reporting events leaves file_ and failing_ alone.
 */
#include "platform/analytics/json_lines_analytics_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/prefs/json_string.h"

namespace engine {

std::string FormatIso8601Utc(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  // Floor rounds towards the past where a cast would round towards zero, so times before 1970 keep
  // a non-negative clock part: 1 ms before the epoch gives 1969-12-31 and 23:59:59.999.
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

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path file, Log& log,
                                               BackgroundWriter& writer)
    : path_(std::move(file)),
      log_(log),
      clock_([] { return std::chrono::system_clock::now(); }),
      writer_(&writer) {
  writer_->Queue([this] { EnsureOpen(); });
}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() {
  // Queued jobs hold this, so they must finish before the members they use are destroyed.
  if (writer_) writer_->Flush();
}

bool JsonLinesAnalyticsSink::EnsureOpen() {
  if (file_) return true;
  // Non-blocking, so that a FIFO in the file's place fails at once instead of waiting for a
  // reader; only a regular file is written to.
  const int fd = ::open(path_.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) {
    // A FIFO with no reader refuses a non-blocking open: say what it is.
    ReportFailure("cannot open", errno == ENXIO ? "it is not a regular file"
                                                : std::system_category().message(errno));
    return false;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    ReportFailure("will not write to", "it is not a regular file");
    return false;
  }
  ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
  // On success the stream owns fd and closes it; on failure fd is still open and is closed by
  // hand.
  file_.reset(::fdopen(fd, "ab"));
  if (!file_) {
    ReportFailure("cannot open", std::system_category().message(errno));
    ::close(fd);
  }
  return file_ != nullptr;
}

void JsonLinesAnalyticsSink::ReportFailure(std::string_view what, std::string_view why) {
  if (!failing_) {
    log_.Error("analytics: " + std::string(what) + " " + path_.string() + " (" + std::string(why) +
               "); events are dropped until it works");
  }
  // A completed write clears this, a successful open does not, so a file that opens but refuses
  // every write is reported once.
  failing_ = true;
}

void JsonLinesAnalyticsSink::OnEvent(std::string_view name) {
  if (!writer_ && !EnsureOpen()) return;
  std::string line = "{\"event\":";
  AppendJsonString(line, name);
  // The clock is read here rather than in the job, so a line waiting in the queue keeps its
  // event's time.
  line += ",\"time\":\"" + FormatIso8601Utc(clock_()) + "\"}\n";
  if (writer_) {
    writer_->Queue([this, line = std::move(line)] { WriteLine(line); });
  } else {
    WriteLine(line);
  }
}

void JsonLinesAnalyticsSink::WriteLine(const std::string& line) {
  if (!EnsureOpen()) return;
  CountOutputWrite();
  // fwrite may only fill the stream's buffer, so a full disk can first show up in the flush.
  if (std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size() ||
      std::fflush(file_.get()) != 0) {
    ReportFailure("cannot write", std::system_category().message(errno));
    // Reopen next time: the stream may be stuck in an error state.
    file_.reset();
    return;
  }
  failing_ = false;
}

}  // namespace engine
