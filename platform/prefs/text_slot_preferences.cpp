/*
 * Keeps integer preferences in a map in memory and writes that whole map, as JSON, into a text
 * slot. The constructor settles which copy saves before it reads, because the handling of a
 * damaged text depends on the answer. A text that cannot be used goes to SetAside, which either
 * keeps it under another name or blocks saving for the session. SetInt changes memory first and
 * reaches the slot only when this copy saves and nothing is blocked.
 */
#include "platform/prefs/text_slot_preferences.h"

#include "platform/prefs/json_string.h"
#include "platform/prefs/prefs_json.h"

namespace engine {

TextSlotPreferences::TextSlotPreferences(TextSlot& slot, Log& log) : slot_(slot), log_(log) {
  std::string detail;
  switch (slot_.ClaimSaving(&detail)) {
    case TextSlot::Claim::kOwned:
      break;
    case TextSlot::Claim::kHeldElsewhere:
      owner_ = false;
      log_.Info("the saved game in " + slot_.Describe() +
                " is in use by another copy of the game; this one plays without saving");
      break;
    case TextSlot::Claim::kUnguarded:
      // As a folder that cannot be locked: one copy of the game is by far the usual case.
      log_.Error("preferences are saved without a lock (" + detail +
                 "); a second copy of the game could overwrite them");
      break;
  }
  std::string text, problem;
  switch (slot_.Read(&text, &problem)) {
    case TextSlot::Contents::kNothing:
      return;
    case TextSlot::Contents::kDamaged:
      SetAside("saved preferences in " + slot_.Describe() + " are damaged (" + problem + ")");
      return;
    case TextSlot::Contents::kText:
      break;
  }
  // Parsing is all or nothing: one bad entry, such as a duplicate key, sends the whole text to
  // SetAside and values_ stays empty.
  if (auto values = ParsePreferencesJson(text, &problem)) {
    values_ = MemoryPreferences(std::move(*values));
    return;
  }
  SetAside("saved preferences in " + slot_.Describe() + " are corrupt (" + problem + ")");
}

void TextSlotPreferences::SetAside(const std::string& what) {
  if (!owner_) {
    // The copy that owns the slot deals with it.
    log_.Error(what + "; this copy of the game starts with defaults and leaves them as they are");
    return;
  }
  std::string failure;
  if (const auto aside = slot_.SetAside(&failure)) {
    log_.Error(what + "; kept them as " + *aside + " and started with defaults");
    return;
  }
  // A write replaces the whole slot, so SetInt must stop short of it from here on, or the damaged
  // text would be lost.
  savingBlocked_ = true;
  log_.Error(what + "; could not keep them aside (" + failure +
             "), so they are left as they are and preferences will not be saved this session");
}

void TextSlotPreferences::SetInt(std::string_view key, int value) {
  // Checked before memory changes, so a refused key leaves no trace in values_. QuotedJsonString
  // turns the malformed bytes into U+FFFD, which keeps the log line readable.
  if (!IsValidUtf8(key)) {
    log_.Error("preference key " + QuotedJsonString(key) + " refused: it is not valid UTF-8");
    return;
  }
  values_.SetInt(key, value);
  if (!owner_) return;  // said once, when the store was opened
  if (savingBlocked_) {
    log_.Error("preference " + QuotedJsonString(key) + " kept in memory only: the damaged " +
               "preferences in " + slot_.Describe() + " could not be kept aside");
    return;
  }
  std::string error;
  // The whole map goes out each time, so the next save that succeeds also carries values whose own
  // save failed.
  if (!slot_.Write(WritePreferencesJson(values_.values()), &error)) {
    log_.Error("could not save preferences to " + slot_.Describe() + " (" + error + "); " +
               QuotedJsonString(key) + " is kept in memory only");
  }
}

}  // namespace engine
