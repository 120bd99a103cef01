#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class ReadResult { kRead, kMissing, kFailed, kRefused, kTooLarge };

// What ReadWholeFile reads at most unless told otherwise: far more than any file of the game's.
inline constexpr std::size_t kMaxReadBytes = 16u << 20;

// Reads the whole file into *contents. kMissing only when it does not exist. kRefused, with
// *error saying why, when it is not a regular file (a FIFO, a device, a socket: nothing is read
// from it and nothing waits on it); kTooLarge, with *error, when it is a regular file of more than
// maxBytes, which is not read further. Any other failure (a directory in its place, an I/O error)
// is kFailed with *error set.
ReadResult ReadWholeFile(const std::filesystem::path& file, std::string* contents,
                         std::string* error, std::size_t maxBytes = kMaxReadBytes);

// Replaces `file` so that a crash or power loss leaves either the old or the new contents, never a
// mix: the data goes to a temporary file of a name no other save uses (<file>.tmp.XXXXXX, same
// directory), is flushed to disk, then renamed over. On failure the temporary file is removed,
// `file` is untouched and *error says what went wrong.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view contents,
                           std::string* error);

// An advisory lock on a file, held until it is destroyed: one owner of a folder at a time,
// among processes and within one.
class ExclusiveFileLock {
 public:
  enum class Result { kAcquired, kHeldElsewhere, kFailed };

  // Creates the file if needed and takes the lock without waiting.
  static Result TryAcquire(const std::filesystem::path& file, ExclusiveFileLock* lock,
                           std::string* error);

  ExclusiveFileLock() = default;
  ExclusiveFileLock(ExclusiveFileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  ExclusiveFileLock& operator=(ExclusiveFileLock&& other) noexcept;
  ExclusiveFileLock(const ExclusiveFileLock&) = delete;
  ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;
  ~ExclusiveFileLock();

  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Creates and removes a file of a name no other file has (<directory>/<stem>.XXXXXX), the
// cheapest honest test that a directory takes new files; whatever an earlier probe left behind
// cannot decide it.
bool ProbeWritable(const std::filesystem::path& directory, std::string_view stem,
                   std::string* error);

}  // namespace engine
