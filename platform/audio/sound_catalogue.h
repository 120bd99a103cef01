#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace engine {

// Knows the game's sounds by name. Hosts provide one; scene builders look clips up in it.
class SoundCatalogue {
 public:
  virtual ~SoundCatalogue() = default;
  // Null when the game has no clip of that name.
  virtual std::shared_ptr<const AudioClip> Find(std::string_view name) const = 0;
};

// A catalogue held in memory, filled by a backend's loader, a headless host or a test.
class MemorySoundCatalogue final : public SoundCatalogue {
 public:
  // False, keeping the clip already there, when the name is taken.
  bool Add(std::shared_ptr<const AudioClip> clip);
  // A silent clip of that length (headless hosts and tests); the existing one if the name is
  // taken.
  std::shared_ptr<const AudioClip> Add(std::string name, double duration);

  std::shared_ptr<const AudioClip> Find(std::string_view name) const override;
  size_t size() const { return clips_.size(); }

 private:
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine
