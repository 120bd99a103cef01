#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// What a preferences store does to the disk once it is open: saving is all of it (reading, moving
// a damaged file aside and clearing leftovers happen while it opens). One seam, so that a test
// can see on which thread, and so inside which frame, each save happens.
class FileOperations {
 public:
  virtual ~FileOperations() = default;
  // Replaces the file's contents as ReplaceFileAtomically does.
  virtual bool ReplaceAtomically(const std::filesystem::path& file, std::string_view contents,
                                 std::string* error) = 0;
};

// The real disk, shared by every store. It counts what it does, for the tests and the
// simulator's profile: saves in all, and those made on a thread inside Engine::Frame, which must
// stay none.
FileOperations& DiskFileOperations();
struct DiskWriteCount {
  std::uint64_t all = 0;
  std::uint64_t insideFrames = 0;
};
DiskWriteCount DiskWritesSoFar();

}  // namespace engine
