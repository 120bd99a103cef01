/*
 * Loads preferences from a text slot once, in the constructor, and from then on answers reads from
 * memory. Each accepted SetInt changes the memory copy first and then rewrites the whole slot,
 * unless a damaged text that could not be set aside has blocked saving.
 */
#include "platform/prefs/text_slot_preferences.h"

#include "platform/prefs/json_string.h"
#include "platform/prefs/prefs_json.h"

namespace engine {

TextSlotPreferences::TextSlotPreferences(TextSlot& slot, Log& log) : slot_(slot), log_(log) {
  const std::optional<std::string> text = slot_.Read();
  // Nothing saved yet is no error: the store is simply empty.
  if (!text) return;
  std::string problem;
  if (auto values = ParsePreferencesJson(*text, &problem)) {
    values_ = MemoryPreferences(std::move(*values));
    return;
  }
  const std::string what =
      "saved preferences in " + slot_.Describe() + " are corrupt (" + problem + ")";
  std::string failure;
  if (const auto aside = slot_.SetAside(*text, &failure)) {
    log_.Error(what + "; kept them as " + *aside + " and started with defaults");
    return;
  }
  savingBlocked_ = true;
  log_.Error(what + "; could not keep them aside (" + failure +
             "), so they are left as they are and preferences will not be saved this session");
}

void TextSlotPreferences::SetInt(std::string_view key, int value) {
  // Written out, bad bytes would become U+FFFD, so two different keys could end up as one name and
  // the parser would refuse the text as having a duplicate.
  if (!IsValidUtf8(key)) {
    log_.Error("preference key " + QuotedJsonString(key) + " refused: it is not valid UTF-8");
    return;
  }
  values_.SetInt(key, value);
  if (savingBlocked_) {
    log_.Error("preference " + QuotedJsonString(key) + " kept in memory only: the damaged " +
               "preferences in " + slot_.Describe() + " could not be kept aside");
    return;
  }
  std::string error;
  if (!slot_.Write(WritePreferencesJson(values_.values()), &error)) {
    log_.Error("could not save preferences to " + slot_.Describe() + " (" + error + "); " +
               QuotedJsonString(key) + " is kept in memory only");
  }
}

}  // namespace engine
