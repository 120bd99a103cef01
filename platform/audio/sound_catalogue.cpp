/*
 * Stores shared clips under their names, where the first clip to take a name keeps it.
 */
#include "platform/audio/sound_catalogue.h"

#include <utility>

namespace engine {

bool MemorySoundCatalogue::Add(std::shared_ptr<const AudioClip> clip) {
  if (!clip) return false;
  const std::string name = clip->name;
  return clips_.emplace(name, std::move(clip)).second;
}

std::shared_ptr<const AudioClip> MemorySoundCatalogue::Add(std::string name, double duration) {
  // The requested duration is ignored for a taken name: asking for "pop" at 2 seconds returns the
  // held 0.12 second clip unchanged.
  if (auto existing = Find(name)) return existing;
  auto clip = std::make_shared<const AudioClip>(AudioClip{std::move(name), duration, nullptr});
  Add(clip);
  return clip;
}

std::shared_ptr<const AudioClip> MemorySoundCatalogue::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

}  // namespace engine
