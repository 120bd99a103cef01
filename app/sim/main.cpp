#include <sys/stat.h>

#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/sim/lazy_screenshots.h"
#include "app/sim/simulator.h"

namespace {
// A stream reads a closed standard input, or a directory put there, as an empty script.
std::optional<std::string> StandardInputProblem() {
  struct stat status {};
  if (::fstat(0, &status) != 0) return "it is closed";
  if (S_ISDIR(status.st_mode)) return "it is a directory";
  return std::nullopt;
}
}  // namespace

int main(int argc, char** argv) {
  // Under a file-size limit (ulimit -f) the kernel would kill the program at the first write past
  // it; ignored, that write fails with EFBIG, and a save or a log line fails as a full disk would.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  // Screenshots are drawn offscreen by the SDL backend, no display needed, in a module loaded
  // by the first one.
  sim::Plugins plugins;
  plugins.screenshot = [screenshots = std::make_shared<sim::LazyScreenshots>()](
                           engine::Engine& engine, const std::filesystem::path& file) {
    return (*screenshots)(engine, file);
  };
  plugins.inputProblem = StandardInputProblem;
  return sim::RunSimulator(args, {std::cin, std::cout, std::cerr}, std::move(plugins));
}
