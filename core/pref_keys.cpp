/*
 * Matches saved keys to the kKeyDomains table and resets values outside their entry's range,
 * leaving unmatched keys untouched.
 */
#include "core/pref_keys.h"

#include <algorithm>
#include <cctype>

#include "platform/log/log.h"
#include "platform/prefs/preferences.h"

namespace prefs {
namespace {

bool AllDigits(std::string_view text) {
  // all_of is true for an empty range, so without the first test "Level " would pass as a numbered
  // key. The cast is needed because isdigit is undefined for negative char values.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

}  // namespace

const KeyDomain* DomainOf(std::string_view key) {
  const KeyDomain* found = nullptr;
  for (const auto& domain : kKeyDomains) {
    if (!key.starts_with(domain.key)) continue;
    std::string_view suffix = key.substr(domain.key.size());
    bool fits = suffix.empty();
    if (!fits && domain.numbered) {
      // The suffix is not empty here, so front() is valid. Just one blank is dropped: "Level 2"
      // leaves "2" and fits, while a second blank would remain and fail the digit test.
      if (suffix.front() == ' ') suffix.remove_prefix(1);
      fits = AllDigits(suffix);
    }
    if (fits && (!found || domain.key.size() > found->key.size())) found = &domain;
  }
  return found;
}

void ReplaceValuesOutOfRange(engine::Preferences& saved, engine::Log& log) {
  for (const auto& [key, value] : saved.All()) {
    const KeyDomain* domain = DomainOf(key);
    if (!domain || (value >= domain->min && value <= domain->max)) continue;
    log.Error("saved preference \"" + key + "\" holds " + std::to_string(value) +
              ", outside its range " + std::to_string(domain->min) + " to " +
              std::to_string(domain->max) + "; it is set back to " +
              std::to_string(domain->fallback));
    saved.SetInt(key, domain->fallback);
  }
}

}  // namespace prefs
