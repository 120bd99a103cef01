#include <iostream>
#include <string>
#include <vector>

#include "app/sim/simulator.h"
#include "platform/backends/sdl/offscreen.h"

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
  return sim::RunSimulator(args, {std::cin, std::cout, std::cerr}, std::move(plugins));
}
