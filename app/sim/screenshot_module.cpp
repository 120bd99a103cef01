// The drawing module (see screenshot_module.h): the one entry the simulator looks up by name.

#include "app/sim/screenshot_module.h"

#include <type_traits>

#include "platform/backends/sdl/offscreen.h"

extern "C" __attribute__((visibility("default"))) bool tk_sim_write_png(
    const engine::DrawList& list, engine::Log& log, const char* file, std::string* error) {
  return engine::WritePng(list, log, file, error);
}

// The entry must keep the type the simulator calls it through.
static_assert(std::is_same_v<decltype(&tk_sim_write_png), sim::screenshot_module::WritePng>);
