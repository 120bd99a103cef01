#pragma once

#include <memory>
#include <string>

namespace engine {

// What a backend keeps of a clip's sound, in the form it plays it. The engine never looks inside;
// a backend recognises its own kind and plays nothing for any other.
class AudioClipData {
 public:
  virtual ~AudioClipData() = default;
};

// A named sound of known length. Clips are immutable and shared by the sources that play them
// and the backend's voices, so a clip outlives every voice that plays it.
struct AudioClip {
  std::string name;
  double duration = 0;                        // seconds
  std::shared_ptr<const AudioClipData> data;  // null: timed but silent (headless hosts, tests)
};

}  // namespace engine
