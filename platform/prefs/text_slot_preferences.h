#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/log/log.h"
#include "platform/prefs/preferences.h"

namespace engine {

// Where a host without files keeps the preferences' text (a browser's local storage): one named
// slot, read once and replaced whole on every save, and a way to keep a damaged text aside.
class TextSlot {
 public:
  virtual ~TextSlot() = default;
  // nullopt when nothing was ever saved.
  virtual std::optional<std::string> Read() = 0;
  // False with a one-line *error when the text was not kept (storage full or switched off).
  virtual bool Write(std::string_view text, std::string* error) = 0;
  // Keeps the text under a name of its own that no later set-aside reuses; returns that name, or
  // nullopt with a one-line *error.
  virtual std::optional<std::string> SetAside(std::string_view text, std::string* error) = 0;
  // What log lines call the slot.
  virtual std::string Describe() const = 0;
};

// Preferences in a text slot, as the same JSON as the preferences file. Every SetInt is written
// at once. A text that does not parse is set aside, logged at error level, and the store starts
// empty; when it cannot be set aside nothing is saved this session, so that it is not lost.
class TextSlotPreferences : public Preferences {
 public:
  TextSlotPreferences(TextSlot& slot, Log& log);

  std::optional<int> Find(std::string_view key) const override { return values_.Find(key); }
  // A key that is not valid UTF-8 is refused with an error line. When saving fails the value is
  // still kept in memory for this session, and the error logged.
  void SetInt(std::string_view key, int value) override;
  std::vector<std::pair<std::string, int>> All() const override { return values_.All(); }

 private:
  TextSlot& slot_;
  Log& log_;
  MemoryPreferences values_;
  bool savingBlocked_ = false;
};

}  // namespace engine
