#pragma once

#include <string>

#include "platform/log/log.h"
#include "platform/render/draw_list.h"

// The simulator's screenshots are drawn by SDL's software renderer, and loading SDL with the
// fifty libraries it brings took longer than playing a whole cake round. So the drawing lives
// in a module of its own beside the program, loaded by the first screenshot of a run; a run
// that takes none never loads SDL.
namespace sim::screenshot_module {

inline constexpr const char* kFileName = "kitchen-sim-draw.so";
inline constexpr const char* kEntryName = "tk_sim_write_png";

// The module's entry: draws the list at the design size and writes it as a PNG; false with a
// one-line *error when it cannot. Problems with single pictures go to `log`.
using WritePng = bool (*)(const engine::DrawList& list, engine::Log& log, const char* file,
                          std::string* error);

}  // namespace sim::screenshot_module
