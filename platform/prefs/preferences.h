#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Keys are compared as raw bytes; std::less<> lets lookups take a string_view without a copy.
using PreferenceValues = std::map<std::string, int, std::less<>>;

// Saved integer preferences. Keys are arbitrary strings ("LevelComplete 3" is fine).
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual std::optional<int> Find(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  // Every entry, sorted by key, for printing.
  virtual std::vector<std::pair<std::string, int>> All() const = 0;

  int GetInt(std::string_view key, int defaultValue = 0) const {
    return Find(key).value_or(defaultValue);
  }
  bool HasKey(std::string_view key) const { return Find(key).has_value(); }
};

class MemoryPreferences : public Preferences {
 public:
  MemoryPreferences() = default;
  explicit MemoryPreferences(PreferenceValues values) : values_(std::move(values)) {}

  std::optional<int> Find(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  std::vector<std::pair<std::string, int>> All() const override;

  const PreferenceValues& values() const { return values_; }

 private:
  PreferenceValues values_;
};

}  // namespace engine
