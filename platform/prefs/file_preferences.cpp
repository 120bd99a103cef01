#include "platform/prefs/file_preferences.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <system_error>

#include "platform/prefs/file_io.h"
#include "platform/prefs/json_string.h"
#include "platform/prefs/prefs_json.h"

namespace engine {
namespace {

// The first of <file>.corrupt, <file>.corrupt.1, ... that nothing occupies, so every damaged file
// stays recoverable. A name whose status cannot be read counts as taken; the search is bounded so
// that a directory which cannot be examined at all ends it.
std::optional<std::filesystem::path> FreeSetAsideName(const std::filesystem::path& file) {
  constexpr int kMaxSetAsideFiles = 1000;
  for (int n = 0; n < kMaxSetAsideFiles; ++n) {
    std::filesystem::path candidate = file;
    candidate += n == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
    std::error_code ignored;
    // symlink_status so that a dangling link counts as taken too.
    if (std::filesystem::symlink_status(candidate, ignored).type() ==
        std::filesystem::file_type::not_found) {
      return candidate;
    }
  }
  return std::nullopt;
}

// What saves and writability checks cut short by a kill or a power cut left behind. Only the
// folder's owner calls this, so no save still being written can be among them.
void RemoveLeftoverTemporaries(const std::filesystem::path& directory) {
  const std::string file(FilePreferences::kFileName);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(file + ".tmp.", 0) == 0 || name.rfind(file + ".probe.", 0) == 0)
      std::filesystem::remove(entry.path(), ec);
  }
}

// Whether `directory` can hold the preferences: created if need be, and taking new files. On
// failure *error says why in one line, and *takesNoFiles tells a folder that is there, and so
// may hold a saved game, but takes no new files.
bool CheckDirectory(const std::filesystem::path& directory, std::string* error,
                    bool* takesNoFiles) {
  *takesNoFiles = false;
  if (directory.empty()) {
    *error = "no preferences directory given";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (!ec && !std::filesystem::is_directory(directory, ec) && !ec) {
    ec = std::make_error_code(std::errc::not_a_directory);
  }
  if (ec) {
    *error = "cannot create preferences directory " + directory.string() + ": " + ec.message();
    return false;
  }
  std::string problem;
  if (!ProbeWritable(directory, std::string(FilePreferences::kFileName) + ".probe", &problem)) {
    *error = "preferences directory " + directory.string() + " is not writable: " + problem;
    *takesNoFiles = true;
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<FilePreferences> FilePreferences::Open(const std::filesystem::path& directory,
                                                       Log& log, std::string* error,
                                                       FileOperations& files) {
  std::string problem;
  bool takesNoFiles = false;
  if (!CheckDirectory(directory, &problem, &takesNoFiles)) {
    if (error) *error = std::move(problem);
    return nullptr;
  }
  return std::make_unique<FilePreferences>(directory, log, files);
}

std::unique_ptr<FilePreferences> FilePreferences::OpenToPlay(const std::filesystem::path& directory,
                                                             Log& log, std::string* error) {
  std::string problem;
  bool takesNoFiles = false;
  if (CheckDirectory(directory, &problem, &takesNoFiles))
    return std::make_unique<FilePreferences>(directory, log);
  if (!takesNoFiles) {
    if (error) *error = std::move(problem);
    return nullptr;
  }
  // A child can still play, and with what was saved: refusing to start would help nobody.
  return std::unique_ptr<FilePreferences>(new FilePreferences(
      directory, log,
      Unwritable{problem +
                 "; the game plays with what is saved there and saves nothing this session"}));
}

FilePreferences::FilePreferences(std::filesystem::path directory, Log& log, Unwritable unwritable)
    : file_(directory / kFileName),
      log_(log),
      unwritable_(std::move(unwritable.why)),
      files_(DiskFileOperations()) {
  log_.Error(*unwritable_);
  Load();
}

FilePreferences::FilePreferences(std::filesystem::path directory, Log& log, FileOperations& files)
    : file_(directory / kFileName), log_(log), files_(files) {
  std::string problem;
  switch (ExclusiveFileLock::TryAcquire(directory / kLockName, &lock_, &problem)) {
    case ExclusiveFileLock::Result::kAcquired:
      RemoveLeftoverTemporaries(directory);
      break;
    case ExclusiveFileLock::Result::kHeldElsewhere:
      log_.Info("the saved game in " + directory.string() +
                " is in use by another copy of the game; this one plays without saving");
      break;
    case ExclusiveFileLock::Result::kFailed:
      // A folder that cannot be locked (some network filesystems) is still saved into: one copy
      // of the game is by far the usual case.
      log_.Error("preferences are saved without a lock (" + problem +
                 "); a second copy of the game could overwrite them");
      ownsWithoutLock_ = true;
      break;
  }
  Load();
  if (owner() && !savingBlocked_) {
    writer_ = std::make_unique<PreferencesWriter>(
        [this](const PreferenceValues& values, std::string* error) {
          return files_.ReplaceAtomically(file_, WritePreferencesJson(values), error);
        });
  }
}

FilePreferences::~FilePreferences() {
  Flush();
}

void FilePreferences::Load() {
  std::string contents, problem;
  switch (ReadWholeFile(file_, &contents, &problem, kMaxFileBytes)) {
    case ReadResult::kMissing:
      return;
    case ReadResult::kFailed:
      SetAside("cannot be read (" + problem + ")");
      return;
    case ReadResult::kTooLarge:
      // Moved aside as a damaged file is: left in place it would stop every later start saving.
      SetAside("is too large to be a preferences file (" + problem + ")");
      return;
    case ReadResult::kRefused:
      // Not ours to move or replace: whatever it is stays as it is.
      savingBlocked_ = true;
      log_.Error("preferences file " + file_.string() + " is not read (" + problem +
                 "); the game starts with defaults and leaves it as it is, so preferences will "
                 "not be saved this session");
      return;
    case ReadResult::kRead:
      break;
  }
  if (auto values = ParsePreferencesJson(contents, &problem)) {
    values_ = MemoryPreferences(std::move(*values));
  } else {
    SetAside("is corrupt (" + problem + ")");
  }
}

void FilePreferences::SetAside(std::string_view problem) {
  const std::string what = "preferences file " + file_.string() + " " + std::string(problem);
  if (!owner()) {
    // The copy that owns the folder deals with it.
    log_.Error(what + "; this copy of the game starts with defaults and leaves it as it is");
    return;
  }
  const auto target = FreeSetAsideName(file_);
  std::string failure;
  if (!target) {
    failure = "found no free name to move it to";
  } else if (std::rename(file_.c_str(), target->c_str()) != 0) {
    failure = "could not move it to " + target->string() + " (" +
              std::system_category().message(errno) + ")";
  } else {
    log_.Error(what + "; moved it to " + target->string() + " and started with defaults");
    return;
  }
  // Saving now would overwrite the only copy of whatever the file still holds.
  savingBlocked_ = true;
  log_.Error(what + "; " + failure +
             ", so it is left as it is and preferences will not be saved this session");
}

void FilePreferences::SetInt(std::string_view key, int value) {
  if (!IsValidUtf8(key)) {
    log_.Error("preference key " + QuotedJsonString(key) + " refused: it is not valid UTF-8");
    return;
  }
  values_.SetInt(key, value);
  if (!owner()) return;  // said once, when the store was opened
  if (savingBlocked_) {
    log_.Error("preference " + QuotedJsonString(key) + " kept in memory only: " + file_.string() +
               " is left as it was found");
    return;
  }
  writer_->Submit(values_.values(), key);
}

void FilePreferences::Flush() {
  if (!writer_) return;
  writer_->Flush();
  ReportFailedSaves();
}

void FilePreferences::Poll() {
  if (writer_) ReportFailedSaves();
}

void FilePreferences::ReportFailedSaves() {
  for (const PreferencesWriter::Failure& failure : writer_->TakeFailures()) {
    std::string keys;
    for (const std::string& key : failure.keys)
      keys += (keys.empty() ? "" : ", ") + QuotedJsonString(key);
    log_.Error("could not save preferences to " + file_.string() + " (" + failure.error + "); " +
               keys + (failure.keys.size() == 1 ? " is" : " are") +
               " kept in memory only until a save gets through");
  }
}

}  // namespace engine
