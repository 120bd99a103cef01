#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/build_list.h"

namespace desktop {

// What each drawn frame of the window cost, kept in memory (a frame must not write to a file)
// and written once at the end, for bench/run to find the hitches a player would feel.
class FrameTimes {
 public:
  struct Frame {
    int scene;           // build position of the scene drawn
    bool load;           // a scene was loaded in this frame
    double workSeconds;  // events, the engine's frame and the draw, up to the present
    double presentSeconds;
  };

  void Add(const Frame& frame) { frames_.push_back(frame); }
  // One JSON line a frame: {"frame":N,"scene":"NAME","load":BOOL,"ms":WORK,"present_ms":PRESENT};
  // false with *error when the file cannot be written.
  bool Write(const std::filesystem::path& file, const engine::BuildList& scenes,
             std::string* error) const;

 private:
  std::vector<Frame> frames_;
};

}  // namespace desktop
