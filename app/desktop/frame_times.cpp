/*
 * Writes the frames gathered in memory as JSON lines, numbered from 1, with seconds turned into
 * milliseconds (0.0165 becomes 16.500).
 */
#include "app/desktop/frame_times.h"

#include <cstdio>
#include <fstream>

#include "platform/prefs/json_string.h"

namespace desktop {

bool FrameTimes::Write(const std::filesystem::path& file, const engine::BuildList& scenes,
                       std::string* error) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (size_t i = 0; i < frames_.size(); ++i) {
    const Frame& f = frames_[i];
    const engine::BuildList::Entry* scene = scenes.At(f.scene);
    std::string line = "{\"frame\":" + std::to_string(i + 1) + ",\"scene\":";
    // A null entry gives an empty scene name, so the frame still gets its line.
    engine::AppendJsonString(line, scene ? scene->name : "");
    char times[96];
    std::snprintf(times, sizeof times, ",\"load\":%s,\"ms\":%.3f,\"present_ms\":%.3f}\n",
                  f.load ? "true" : "false", f.workSeconds * 1e3, f.presentSeconds * 1e3);
    line += times;
    out << line;
  }
  // Closing flushes what is still buffered, so the check below catches a late write failure as
  // well as a failed open.
  out.close();
  if (!out) {
    *error = "cannot write the frame times to " + file.string();
    return false;
  }
  return true;
}

}  // namespace desktop
