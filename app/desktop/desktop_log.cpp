#include "app/desktop/desktop_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>

#include "platform/analytics/json_lines_analytics_sink.h"

namespace desktop {

namespace {
std::string Reason(int error) {
  return std::system_category().message(error);
}

// In UTC, as analytics.jsonl beside it, so that the two can be read side by side.
std::string FileLine(engine::LogLevel level, std::string_view line,
                     std::chrono::system_clock::time_point time) {
  std::string text = engine::FormatIso8601Utc(time);
  text += ' ';
  text += engine::LevelName(level);
  text += ": ";
  text += line;
  text += '\n';
  return text;
}
}  // namespace

LogRoute::LogRoute(bool toTerminal, std::ostream& terminal, std::uintmax_t maxBytes)
    : toTerminal_(toTerminal), terminal_(terminal), maxBytes_(maxBytes) {}

LogRoute::~LogRoute() {
  writer_.Flush();
  if (fd_ >= 0) ::close(fd_);
}

void LogRoute::Write(engine::LogLevel level, std::string_view line) {
  HeldLine held{level, std::string(line), std::chrono::system_clock::now()};
  writer_.Queue([this, held = std::move(held)] {
    if (toTerminal_) {
      engine::CountOutputWrite();
      terminal_ << engine::LevelName(held.level) << ": " << held.text << "\n" << std::flush;
    }
    WriteNow(held);
  });
}

void LogRoute::WriteToFileOnly(engine::LogLevel level, std::string_view line) {
  HeldLine held{level, std::string(line), std::chrono::system_clock::now()};
  writer_.Queue([this, held = std::move(held)] { WriteNow(held); });
}

void LogRoute::OpenFile(const std::filesystem::path& directory, bool startAfresh) {
  writer_.Queue([this, directory, startAfresh] { OpenNow(directory, startAfresh); });
}

void LogRoute::Flush() {
  writer_.Flush();
}

void LogRoute::WriteNow(const HeldLine& line) {
  if (!decided_) {
    held_.push_back(line);
    return;
  }
  if (fd_ >= 0) WriteLine(FileLine(line.level, line.text, line.time));
}

void LogRoute::OpenNow(const std::filesystem::path& directory, bool startAfresh) {
  decided_ = true;
  std::vector<HeldLine> held = std::move(held_);
  held_.clear();
  path_ = directory / kFileName;
  if (startAfresh) {
    // Whatever keeps this from working (no last run, a folder in the way of the old one), the
    // truncation below still starts the file afresh: losing the last run's lines is the lesser
    // harm than a file that grows from run to run.
    std::filesystem::path previous = path_;
    previous += ".1";
    std::rename(path_.c_str(), previous.c_str());
  }
  // Non-blocking, so that a FIFO in the file's place fails at once instead of waiting for a
  // reader; appending, so that a second copy's lines and ours never overwrite each other.
  const int fd = ::open(path_.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd < 0) {
    GiveUp("cannot open " + path_.string() + " (" +
           (errno == ENXIO ? std::string("it is not a regular file") : Reason(errno)) + ")");
    return;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    GiveUp("will not write to " + path_.string() + " (it is not a regular file)");
    return;
  }
  if (startAfresh && ::ftruncate(fd, 0) != 0) {
    const int error = errno;
    ::close(fd);
    GiveUp("cannot start " + path_.string() + " afresh (" + Reason(error) + ")");
    return;
  }
  ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
  fd_ = fd;
  bytes_ = startAfresh ? 0 : static_cast<std::uintmax_t>(status.st_size);
  for (const HeldLine& line : held) {
    if (fd_ < 0) break;
    WriteLine(FileLine(line.level, line.text, line.time));
  }
}

void LogRoute::WriteLine(const std::string& text) {
  if (bytes_ + text.size() > maxBytes_) {
    const std::string last = FileLine(
        engine::LogLevel::kError,
        "the log stops here: it has reached " + std::to_string(maxBytes_) + " bytes in this run",
        std::chrono::system_clock::now());
    // Best effort: the file is given up either way.
    engine::CountOutputWrite();
    [[maybe_unused]] const auto written = ::write(fd_, last.data(), last.size());
    ::close(fd_);
    fd_ = -1;
    return;
  }
  for (std::size_t done = 0; done < text.size();) {
    engine::CountOutputWrite();
    const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      GiveUp("cannot write to " + path_.string() + " (" + Reason(n < 0 ? errno : ENOSPC) + ")");
      return;
    }
    done += static_cast<std::size_t>(n);
  }
  bytes_ += text.size();
}

void LogRoute::GiveUp(const std::string& why) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  engine::CountOutputWrite();
  terminal_ << "kitchen: " << why << "; the game plays on without a log file\n" << std::flush;
}

}  // namespace desktop
