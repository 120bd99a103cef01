/*
 * Reads, replaces and probes files and locks them through POSIX calls, turning each failure into a
 * result plus a message built from errno. A read opens first, then judges the opened descriptor
 * before taking bytes from it. A replacement runs in a fixed order: write a temporary file, flush,
 * close, rename, then sync the directory. Descriptors used within one call are closed by a local
 * owner on every return path, while a lock's descriptor passes to the caller's ExclusiveFileLock
 * and lives as long as that does.
 */
#include "platform/prefs/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace engine {
namespace {

std::string ErrnoMessage(int error) {
  return std::system_category().message(error);
}

// Takes the result of open as it comes: a failed open's -1 is held too, and the destructor skips
// it.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closing can report a deferred write error, so callers that wrote check it.
  bool Close() {
    const int fd = fd_;
    // Cleared before closing, so the destructor cannot close the same number again after another
    // open has been given it.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may accept only part of the data: if 4096 of 10000 bytes go out, the view shrinks to
    // the remaining 5904 and the loop goes on.
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself durable. Best effort: some filesystems refuse fsync on a directory, and
// the new contents are already safe on disk by then.
void SyncDirectory(const std::filesystem::path& directory) {
  FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

ReadResult ReadWholeFile(const std::filesystem::path& file, std::string* contents,
                         std::string* error, std::size_t maxBytes) {
  // Non-blocking, so that opening a FIFO with no writer returns at once instead of waiting.
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.get() < 0) {
    if (errno == ENOENT) return ReadResult::kMissing;
    *error = ErrnoMessage(errno);
    return ReadResult::kFailed;
  }
  // Asks about the open descriptor, not the path, so the file judged is the one read even if the
  // name is replaced meanwhile.
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) {
    *error = ErrnoMessage(errno);
    return ReadResult::kFailed;
  }
  if (S_ISDIR(status.st_mode)) {
    *error = ErrnoMessage(EISDIR);
    return ReadResult::kFailed;
  }
  if (!S_ISREG(status.st_mode)) {
    *error = S_ISFIFO(status.st_mode)   ? "it is a FIFO, not a regular file"
             : S_ISSOCK(status.st_mode) ? "it is a socket, not a regular file"
                                        : "it is a device, not a regular file";
    return ReadResult::kRefused;
  }
  const auto tooLarge = [&] {
    *error = "it is larger than " + std::to_string(maxBytes) + " bytes";
    return ReadResult::kTooLarge;
  };
  // The limit is inclusive: with the default of 16777216 bytes, a file of exactly that size is
  // read and one byte more is refused.
  if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return tooLarge();
  // Failures up to here leave the caller's string untouched; a later one can leave it holding part
  // of the file.
  contents->clear();
  char buffer[4096];
  while (true) {
    const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      *error = ErrnoMessage(errno);
      return ReadResult::kFailed;
    }
    if (count == 0) return ReadResult::kRead;
    // A file that grows while it is read is held to the same limit.
    if (contents->size() + static_cast<std::size_t>(count) > maxBytes) return tooLarge();
    contents->append(buffer, static_cast<std::size_t>(count));
  }
}

bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view contents,
                           std::string* error) {
  // Placed beside the target because rename cannot cross filesystems. mkostemp overwrites the X's
  // in place, so afterwards this string is the real name.
  std::string temporary = file.string() + ".tmp.XXXXXX";
  FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.get() < 0) {
    *error = "cannot create " + temporary + ": " + ErrnoMessage(errno);
    return false;
  }
  // mkostemp makes it private to the user; the saved file keeps the usual permissions.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd.get(), 0666 & ~mask);
  const auto fail = [&](std::string_view step) {
    *error = std::string(step) + " " + temporary + ": " + ErrnoMessage(errno);
    ::unlink(temporary.c_str());
    return false;
  };
  if (!WriteAll(fd.get(), contents)) return fail("cannot write");
  // Flushed before the rename; otherwise a power loss could leave the new name pointing at data
  // that never reached the disk.
  if (::fsync(fd.get()) != 0) return fail("cannot flush");
  if (!fd.Close()) return fail("cannot close");
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    *error = "cannot rename " + temporary + " to " + file.string() + ": " + ErrnoMessage(errno);
    ::unlink(temporary.c_str());
    return false;
  }
  SyncDirectory(file.parent_path());
  return true;
}

bool ProbeWritable(const std::filesystem::path& directory, std::string_view stem,
                   std::string* error) {
  std::string name = (directory / stem).string() + ".XXXXXX";
  FileDescriptor fd(::mkstemp(name.data()));
  if (fd.get() < 0) {
    *error = ErrnoMessage(errno);
    return false;
  }
  // The result is ignored because nothing was written that a close could lose.
  fd.Close();
  // Gone already is as good as removed: the folder's owner clears probes a kill left behind.
  if (::unlink(name.c_str()) != 0 && errno != ENOENT) {
    *error = "cannot remove " + name + ": " + ErrnoMessage(errno);
    return false;
  }
  return true;
}

ExclusiveFileLock::Result ExclusiveFileLock::TryAcquire(const std::filesystem::path& file,
                                                        ExclusiveFileLock* lock,
                                                        std::string* error) {
  // Close-on-exec keeps a program started from this process from inheriting the descriptor and
  // holding the lock on.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd < 0) {
    *error = "cannot open " + file.string() + ": " + ErrnoMessage(errno);
    return Result::kFailed;
  }
  // flock ties the lock to this particular open, so a second attempt in the same process is turned
  // away as well.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Kept now because close may change errno.
    const int problem = errno;
    ::close(fd);
    if (problem == EWOULDBLOCK) return Result::kHeldElsewhere;
    *error = "cannot lock " + file.string() + ": " + ErrnoMessage(problem);
    return Result::kFailed;
  }
  *lock = ExclusiveFileLock();
  lock->fd_ = fd;
  return Result::kAcquired;
}

ExclusiveFileLock& ExclusiveFileLock::operator=(ExclusiveFileLock&& other) noexcept {
  // Without this check, moving a lock onto itself would release it.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

ExclusiveFileLock::~ExclusiveFileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace engine
