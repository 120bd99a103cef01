/*
 * Keeps integer preferences in a sorted map in memory, with nothing saved to disk.
 */
#include "platform/prefs/preferences.h"

namespace engine {

std::optional<int> MemoryPreferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void MemoryPreferences::SetInt(std::string_view key, int value) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    // Overwriting in place means a std::string is built only for a key not yet stored.
    found->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
}

std::vector<std::pair<std::string, int>> MemoryPreferences::All() const {
  return {values_.begin(), values_.end()};
}

}  // namespace engine
