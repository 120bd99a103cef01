#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine.h"

namespace sim {

// Draws screenshots through the drawing module beside the program (screenshot_module.h),
// loading it the first time one is taken. Nullopt when the picture is written, else what
// went wrong, in one line.
class LazyScreenshots {
 public:
  std::optional<std::string> operator()(engine::Engine& engine, const std::filesystem::path& file);

 private:
  // Whether the module is loaded; on the first failure, why it cannot be, kept for every later
  // screenshot of the run.
  bool Load();

  void* module_ = nullptr;  // kept loaded for the rest of the run
  void* entry_ = nullptr;
  std::string problem_;
};

}  // namespace sim
