/*
 * Runs queued writes one at a time, in order, on its own thread, so callers needn't wait for
 * output. One mutex guards the queue and flags that both sides share. Separate atomic counters
 * tally output writes.
 */
#include "platform/log/background_writer.h"

#include <atomic>

#include "platform/time/frame_scope.h"

namespace engine {

BackgroundWriter::BackgroundWriter() : thread_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void BackgroundWriter::Queue(Write write) {
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(write));
  }
  wake_.notify_one();
}

void BackgroundWriter::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Stopping still writes everything queued: the last lines of a run are the ones that matter.
    if (queue_.empty()) return;
    Write write = std::move(queue_.front());
    queue_.pop_front();
    writing_ = true;
    // Unlocked so that others can queue while the write runs; writing_ keeps Flush waiting, though
    // the queue may already be empty.
    lock.unlock();
    write();
    lock.lock();
    writing_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

namespace {
std::atomic<std::uint64_t> outputWrites{0};
std::atomic<std::uint64_t> outputWritesInsideFrames{0};
}  // namespace

void CountOutputWrite() {
  outputWrites.fetch_add(1, std::memory_order_relaxed);
  if (FrameScope::Inside()) outputWritesInsideFrames.fetch_add(1, std::memory_order_relaxed);
}

OutputWriteCount OutputWritesSoFar() {
  // The two loads are separate, so a write counted between them can show in only the second
  // number.
  return {outputWrites.load(std::memory_order_relaxed),
          outputWritesInsideFrames.load(std::memory_order_relaxed)};
}

}  // namespace engine
