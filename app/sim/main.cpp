#include <sys/stat.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/sim/simulator.h"
#include "platform/backends/sdl/offscreen.h"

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
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  // Screenshots are drawn offscreen by the SDL backend; no display is needed.
  sim::Plugins plugins;
  plugins.screenshot = [](engine::Engine& engine,
                          const std::filesystem::path& file) -> std::optional<std::string> {
    std::string error;
    if (engine::WritePng(engine, file, &error)) return std::nullopt;
    return error;
  };
  plugins.inputProblem = StandardInputProblem;
  return sim::RunSimulator(args, {std::cin, std::cout, std::cerr}, std::move(plugins));
}
