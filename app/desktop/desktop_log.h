#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/background_writer.h"
#include "platform/log/log.h"

namespace desktop {

// Where the kitchen program's log lines go. A parent who starts the game from a terminal should
// not have to puzzle over what the game tells its developers ("Rewarded ad paid 1000 USD.", the
// errors its own design logs on purpose), yet a maintainer helping that parent needs those lines:
// so they go to a file in the data folder, and to the terminal as well only when asked.
//
// The file is begun afresh by each run, the previous run's kept beside it (kitchen.log.1), so the
// folder holds at most two runs' logs however often the game is played, and the run a parent
// reports a problem from is still there after one more start. A run stops writing at kMaxBytes
// with a line that says so, against a fault that logs every frame for hours. A second copy of the
// game on the same folder (which saves nothing, see FilePreferences) appends to the first copy's
// file instead of moving it aside under that copy's feet.
//
// No frame writes: each call only queues its line, stamped with the time of the call, and a
// writer thread of the route's own writes the lines in order, to the terminal and the file.
// Flush waits for them; the destructor writes everything queued before it returns.
class LogRoute {
 public:
  static constexpr std::string_view kFileName = "kitchen.log";
  static constexpr std::uintmax_t kMaxBytes = 1u << 20;

  // `terminal` is where complaints about the file itself go, and every line when `toTerminal`.
  LogRoute(bool toTerminal, std::ostream& terminal, std::uintmax_t maxBytes = kMaxBytes);
  ~LogRoute();
  LogRoute(const LogRoute&) = delete;
  LogRoute& operator=(const LogRoute&) = delete;

  // The engine::Log sink, from any thread. Lines that come before OpenFile are held and written
  // to the file first.
  void Write(engine::LogLevel level, std::string_view line);
  // Opens <directory>/kitchen.log, moving the last run's aside when `startAfresh`. A file that
  // cannot be had is said once on the terminal; the game plays on without one.
  void OpenFile(const std::filesystem::path& directory, bool startAfresh);
  // For the failures already told on the terminal: into the file only, so that it tells the
  // whole run without the terminal hearing them twice.
  void WriteToFileOnly(engine::LogLevel level, std::string_view line);
  // Waits until every line queued so far is written (or given up on).
  void Flush();

 private:
  struct HeldLine {
    engine::LogLevel level;
    std::string text;
    std::chrono::system_clock::time_point time;
  };

  // The writer thread's side: only it touches the file and the terminal, and what follows.
  void WriteNow(const HeldLine& line);
  void OpenNow(const std::filesystem::path& directory, bool startAfresh);
  void WriteLine(const std::string& text);
  // Says why on the terminal, once: after it nothing more is written to the file.
  void GiveUp(const std::string& why);

  bool toTerminal_;
  std::ostream& terminal_;
  std::uintmax_t maxBytes_;
  std::filesystem::path path_;
  int fd_ = -1;
  std::uintmax_t bytes_ = 0;
  // Until OpenFile: the lines it will write first.
  bool decided_ = false;
  std::vector<HeldLine> held_;
  // Last: it goes first, when everything it writes with is still there.
  engine::BackgroundWriter writer_;
};

}  // namespace desktop
