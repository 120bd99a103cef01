/*
 * Takes screenshots through a function looked up at run time in a shared library. Each call makes
 * sure the library is loaded, then passes it a fresh draw list, the log and the target file.
 */
#include "app/sim/lazy_screenshots.h"

#include <dlfcn.h>

#include <system_error>

#include "app/sim/screenshot_module.h"
#include "platform/render/draw_list_builder.h"

namespace sim {

std::optional<std::string> LazyScreenshots::operator()(engine::Engine& engine,
                                                       const std::filesystem::path& file) {
  if (!Load()) return problem_;
  const auto write = reinterpret_cast<screenshot_module::WritePng>(entry_);
  std::string error;
  if (write(engine::BuildDrawList(engine), engine.log(), file.c_str(), &error)) return std::nullopt;
  return error;
}

bool LazyScreenshots::Load() {
  if (entry_) return true;
  // A recorded problem is final: later calls return it without trying again.
  if (!problem_.empty()) return false;
  std::error_code failed;
  // Looks beside the executable, whatever the working directory; only if the link cannot be read
  // does it fall back to the current directory.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
  const std::filesystem::path path =
      (failed ? std::filesystem::path(".") : self.parent_path()) / screenshot_module::kFileName;
  module_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module_) {
    problem_ = std::string("cannot load the drawing module for screenshots: ") + ::dlerror();
    return false;
  }
  entry_ = ::dlsym(module_, screenshot_module::kEntryName);
  if (!entry_) {
    problem_ = std::string("the drawing module ") + path.string() + " has no " +
               screenshot_module::kEntryName;
    return false;
  }
  return true;
}

}  // namespace sim
