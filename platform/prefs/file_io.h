#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class ReadResult { kRead, kMissing, kFailed };

// Reads the whole file into *contents. kMissing only when it does not exist; any other failure
// (a directory in its place, an I/O error) is kFailed with *error set.
ReadResult ReadWholeFile(const std::filesystem::path& file, std::string* contents,
                         std::string* error);

// Replaces `file` so that a crash or power loss leaves either the old or the new contents, never a
// mix: the data goes to `temporary` (same directory), is flushed to disk, then renamed over. On
// failure the temporary file is removed, `file` is untouched and *error says what went wrong.
bool ReplaceFileAtomically(const std::filesystem::path& file,
                           const std::filesystem::path& temporary, std::string_view contents,
                           std::string* error);

// Creates and removes `probe`, the cheapest honest test that a directory takes new files.
bool ProbeWritable(const std::filesystem::path& probe, std::string* error);

}  // namespace engine
