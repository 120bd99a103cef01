/*
 * Passes saves on to the disk through one shared object and counts them on the way, for the whole
 * process. A save is counted before it is tried, so failed ones are included.
 */
#include "platform/prefs/file_operations.h"

#include <atomic>

#include "platform/prefs/file_io.h"
#include "platform/time/frame_scope.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> writes{0};
std::atomic<std::uint64_t> writesInsideFrames{0};

class Disk final : public FileOperations {
 public:
  bool ReplaceAtomically(const std::filesystem::path& file, std::string_view contents,
                         std::string* error) override {
    writes.fetch_add(1, std::memory_order_relaxed);
    if (FrameScope::Inside()) writesInsideFrames.fetch_add(1, std::memory_order_relaxed);
    return ReplaceFileAtomically(file, contents, error);
  }
};

}  // namespace

FileOperations& DiskFileOperations() {
  static Disk disk;
  return disk;
}

DiskWriteCount DiskWritesSoFar() {
  // Two separate reads: a save running meanwhile may show in one count and not the other.
  return {writes.load(std::memory_order_relaxed),
          writesInsideFrames.load(std::memory_order_relaxed)};
}

}  // namespace engine
