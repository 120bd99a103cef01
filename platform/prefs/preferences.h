#pragma once

#include <functional>
#include <map>
#include <memory>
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
  Preferences() = default;
  // A copy is a store of its own, with a life of its own.
  Preferences(const Preferences& /*other*/) {}
  Preferences& operator=(const Preferences& /*other*/) { return *this; }
  virtual ~Preferences() = default;

  virtual std::optional<int> Find(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  // Every entry, sorted by key, for printing.
  virtual std::vector<std::pair<std::string, int>> All() const = 0;
  // Blocks until every value set so far is saved as durably as the store saves. Hosts call it
  // when the program quits or goes to the background; stores that save at once do nothing.
  virtual void Flush() {}
  // Called by the engine once a frame, on the frame thread: a store that saves in the background
  // reports here what went wrong with its saves, so that log lines come from the frame thread.
  virtual void Poll() {}

  int GetInt(std::string_view key, int defaultValue = 0) const {
    return Find(key).value_or(defaultValue);
  }
  bool HasKey(std::string_view key) const { return Find(key).has_value(); }

 private:
  friend class PreferencesRef;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

// A reference to a store held by someone who may outlive it (the game's process-wide state
// outlives every engine): it reads as empty once the store is gone.
class PreferencesRef {
 public:
  PreferencesRef() = default;
  explicit PreferencesRef(Preferences* store)
      : store_(store), life_(store ? store->life_ : std::shared_ptr<char>()) {}
  Preferences* get() const { return life_.expired() ? nullptr : store_; }

 private:
  Preferences* store_ = nullptr;
  std::weak_ptr<char> life_;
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
