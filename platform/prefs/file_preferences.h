#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/log/log.h"
#include "platform/prefs/file_io.h"
#include "platform/prefs/file_operations.h"
#include "platform/prefs/preferences.h"
#include "platform/prefs/preferences_writer.h"

namespace engine {

// Preferences kept in <directory>/prefs.json. Every SetInt is seen by reads at once and saved
// atomically off the frame thread (PreferencesWriter), so a frame never waits for the disk and a
// kill at any moment leaves the old or the new file whole; Flush, or the destructor, makes
// everything set so far durable. A file that cannot be read or parsed, or is too large to be a
// preferences file, is moved aside (prefs.json.corrupt, then .corrupt.1, ...; an earlier one is
// never overwritten), logged at error level, and the store starts empty.
class FilePreferences : public Preferences {
 public:
  static constexpr std::string_view kFileName = "prefs.json";
  // Held by the one store that saves into the folder (see the constructor).
  static constexpr std::string_view kLockName = "prefs.lock";
  // A preferences file is a few kilobytes; anything beyond this is not one.
  static constexpr std::size_t kMaxFileBytes = 1u << 20;

  // Creates the directory if needed and checks that it takes new files. Returns null with a
  // one-line *error when it cannot be used, so the host can print it and stop.
  // `files` is where saves go: the disk unless a test looks on.
  static std::unique_ptr<FilePreferences> Open(const std::filesystem::path& directory, Log& log,
                                               std::string* error,
                                               FileOperations& files = DiskFileOperations());
  // As Open, for a host that a family plays in: a folder that exists but takes no new files (a
  // read-only disk, another user's folder) still gives a store, which reads what is saved there
  // and saves nothing, and says so in one error line; unwritable() then holds that line, for the
  // host to show where the log may not reach. Null with *error for Open's other failures.
  static std::unique_ptr<FilePreferences> OpenToPlay(const std::filesystem::path& directory,
                                                     Log& log, std::string* error);

  // Loads from an existing directory; Open is the checked way in. The first store on a folder
  // (in any process) owns it until it is destroyed; another store on the same folder, such as a
  // second copy of the game, reads what is saved, says so in one line, and keeps its own changes
  // in memory only, so that neither copy overwrites the other's progress.
  FilePreferences(std::filesystem::path directory, Log& log,
                  FileOperations& files = DiskFileOperations());
  // Saves what is still waiting, as the last resort (hosts flush earlier).
  ~FilePreferences() override;

  std::optional<int> Find(std::string_view key) const override { return values_.Find(key); }
  // A key that is not valid UTF-8 cannot be written as JSON and is refused with an error line.
  // When saving fails the value is still kept in memory for this session, and the error logged
  // on the frame thread at the next Poll or Flush.
  void SetInt(std::string_view key, int value) override;
  void Flush() override;
  void Poll() override;
  std::vector<std::pair<std::string, int>> All() const override { return values_.All(); }

  const std::filesystem::path& file() const { return file_; }
  bool readOnly() const { return !owner(); }
  // Set only by OpenToPlay, when the folder takes no new files: why nothing is saved.
  const std::optional<std::string>& unwritable() const { return unwritable_; }

 private:
  struct Unwritable {
    std::string why;
  };
  // Reads the folder and saves nothing: no lock is taken, as a folder that takes no files cannot
  // hold one, and another copy that could write there would own it.
  FilePreferences(std::filesystem::path directory, Log& log, Unwritable unwritable);
  void Load();
  void SetAside(std::string_view problem);
  bool owner() const { return lock_.held() || ownsWithoutLock_; }
  void ReportFailedSaves();

  std::filesystem::path file_;
  Log& log_;
  ExclusiveFileLock lock_;
  bool ownsWithoutLock_ = false;
  std::optional<std::string> unwritable_;
  MemoryPreferences values_;
  // Set when a damaged file could not be moved aside: saving would overwrite it.
  bool savingBlocked_ = false;
  FileOperations& files_;
  // Only while this store saves (it owns the folder and nothing blocks saving). Last, so that its
  // thread is stopped before anything it uses goes.
  std::unique_ptr<PreferencesWriter> writer_;
};

}  // namespace engine
