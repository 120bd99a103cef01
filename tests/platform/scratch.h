/*
 * Gives tests a temporary directory, small file helpers and a log they can read back.
 * ScratchDirectory owns its directory from construction to destruction, so files written below its
 * path go away with it. CapturedLog sorts the lines its Log receives into errors and the rest.
 */
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/log.h"

namespace engine::test_support {

// A fresh directory of its own for one test, removed with everything in it afterwards.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    // mkdtemp replaces the six X characters in place with a unique ending, so it needs a writable
    // string, and the final path is known only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "tk-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  // A copy would remove the same directory while the other object still uses it.
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory() {
    // This form of remove_all reports failure through the code instead of throwing, which a
    // destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream contents;
  // A file that cannot be opened gives an empty string.
  contents << in.rdbuf();
  return contents.str();
}

inline void WriteFile(const std::filesystem::path& file, std::string_view contents) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

inline std::vector<std::string> FileNamesIn(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  // The directory iterator promises no order, so sorting makes the result comparable with a fixed
  // list.
  std::sort(names.begin(), names.end());
  return names;
}

// A log whose lines a test can inspect.
struct CapturedLog {
  CapturedLog() {
    // The sink holds this object's address, which is why copying is deleted below.
    log.AddSink([this](LogLevel level, std::string_view line) {
      (level == LogLevel::kError ? errors : infos).emplace_back(line);
    });
  }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  Log log;
  std::vector<std::string> errors;
  std::vector<std::string> infos;
};

}  // namespace engine::test_support
