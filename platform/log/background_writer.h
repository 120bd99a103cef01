#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// Runs writes to files and the terminal (log lines, analytics events) on a thread of its own, in
// the order they were queued, so that a frame that logs never waits for a disk, a pipe or a
// terminal. Queue never waits for a write; Flush waits until everything queued before it has
// been written; the destructor writes whatever is still queued, then stops.
class BackgroundWriter {
 public:
  using Write = std::function<void()>;

  BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;
  ~BackgroundWriter();

  // From any thread. A write queued by a write runs after everything queued before it.
  void Queue(Write write);
  // Waits until the queue is empty and no write is running. Not from a write itself.
  void Flush();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Write> queue_;
  bool writing_ = false;
  bool stopping_ = false;
  // Last, so that it starts once everything it uses exists.
  std::thread thread_;
};

// Every write of a log line or an analytics event to a file or the terminal is counted here,
// and those made on a thread inside Engine::Frame (FrameScope) apart: there should be none.
struct OutputWriteCount {
  std::uint64_t all = 0;
  std::uint64_t insideFrames = 0;
};
void CountOutputWrite();
OutputWriteCount OutputWritesSoFar();

}  // namespace engine
