#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/log/log.h"
#include "platform/prefs/preferences.h"

namespace engine {

// Where a host without files keeps the preferences' text (a browser's local storage): one named
// slot, read once and replaced whole on every save, and a way to keep a damaged text aside. The
// slot may be shared by several copies of the game at once (the tabs of one browser), so it also
// says whether this copy is the one that saves.
class TextSlot {
 public:
  enum class Contents { kNothing, kText, kDamaged };
  enum class Claim {
    kOwned,          // this copy saves
    kHeldElsewhere,  // another copy saves; this one must not overwrite it
    kUnguarded,      // there is no telling (*detail says why); this copy saves regardless
  };

  virtual ~TextSlot() = default;
  // kNothing when nothing was ever saved. kDamaged, with *problem saying why, when the slot holds
  // something that cannot be handed over as text unchanged; it is kept aside like a text that
  // does not parse, never read.
  virtual Contents Read(std::string* text, std::string* problem) = 0;
  // False with a one-line *error when the text was not kept (storage full or switched off).
  virtual bool Write(std::string_view text, std::string* error) = 0;
  // Keeps what the slot holds now, as it is, under a name of its own that no later set-aside
  // reuses; returns that name, or nullopt with a one-line *error.
  virtual std::optional<std::string> SetAside(std::string* error) = 0;
  // Asked once, before the first read.
  virtual Claim ClaimSaving(std::string* detail) = 0;
  // What log lines call the slot.
  virtual std::string Describe() const = 0;
};

// Preferences in a text slot, as the same JSON as the preferences file. Every SetInt is written
// at once. A text that does not parse, or that the slot calls damaged, is set aside, logged at
// error level, and the store starts empty; when it cannot be set aside nothing is saved this
// session, so that it is not lost. While another copy of the game owns the slot this one reads
// what is saved, says so in one line, and keeps its own changes in memory only, as a second copy
// on a preferences folder does.
class TextSlotPreferences : public Preferences {
 public:
  TextSlotPreferences(TextSlot& slot, Log& log);

  std::optional<int> Find(std::string_view key) const override { return values_.Find(key); }
  // A key that is not valid UTF-8 is refused with an error line. When saving fails the value is
  // still kept in memory for this session, and the error logged.
  void SetInt(std::string_view key, int value) override;
  std::vector<std::pair<std::string, int>> All() const override { return values_.All(); }

  bool readOnly() const { return !owner_; }

 private:
  void SetAside(const std::string& what);

  TextSlot& slot_;
  Log& log_;
  MemoryPreferences values_;
  bool owner_ = true;
  bool savingBlocked_ = false;
};

}  // namespace engine
