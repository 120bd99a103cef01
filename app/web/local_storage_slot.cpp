/*
 * Keeps one text in the browser's local storage through the page's script and turns the page's
 * answers into TextSlot results. Strings that the page returns pass through Taken, which copies
 * and frees them and makes null an empty optional. Reading, writing and setting aside all work on
 * key_, and setting aside also probes names derived from it.
 */
#include "app/web/local_storage_slot.h"

#include <cstdlib>

#include "app/web/page_imports.h"

namespace web {

namespace {
// Taking ownership of the page's malloc'ed strings.
std::optional<std::string> Taken(char* text) {
  if (!text) return std::nullopt;
  std::string copy(text);
  std::free(text);
  return copy;
}
}  // namespace

engine::TextSlot::Contents LocalStorageSlot::ReadKey(std::string_view key, std::string* text) {
  int damaged = 0;
  const auto found =
      Taken(tk_page_storage_read(key.data(), static_cast<int>(key.size()), &damaged));
  // *text is left untouched when nothing is stored. When the entry is damaged, it receives the
  // page's reason instead of the content.
  if (!found) return Contents::kNothing;
  *text = *found;
  return damaged ? Contents::kDamaged : Contents::kText;
}

bool LocalStorageSlot::WriteKey(std::string_view key, std::string_view text, std::string* error) {
  const auto problem = Taken(tk_page_storage_write(key.data(), static_cast<int>(key.size()),
                                                   text.data(), static_cast<int>(text.size())));
  if (problem && error) *error = *problem;
  return !problem;
}

engine::TextSlot::Contents LocalStorageSlot::Read(std::string* text, std::string* problem) {
  std::string found;
  // Read into a local first, because only the result tells where the string belongs: a reason goes
  // to *problem, a text to *text. With nothing stored, *text becomes empty.
  const Contents contents = ReadKey(key_, &found);
  *(contents == Contents::kDamaged ? problem : text) = std::move(found);
  return contents;
}

bool LocalStorageSlot::Write(std::string_view text, std::string* error) {
  return WriteKey(key_, text, error);
}

std::optional<std::string> LocalStorageSlot::SetAside(std::string* error) {
  constexpr int kMaxSetAsideCopies = 1000;
  for (int n = 0; n < kMaxSetAsideCopies; ++n) {
    // The names run from ".corrupt" for n = 0 through ".corrupt.1" to ".corrupt.999".
    const std::string name = key_ + (n == 0 ? ".corrupt" : ".corrupt." + std::to_string(n));
    std::string ignored;
    // A damaged entry counts as taken too, so an earlier copy is not overwritten.
    if (ReadKey(name, &ignored) != Contents::kNothing) continue;
    // Copied by the page, so that a text the game cannot take in (a lone UTF-16 surrogate) is
    // kept exactly as it was.
    const auto problem = Taken(tk_page_storage_copy(key_.data(), static_cast<int>(key_.size()),
                                                    name.data(), static_cast<int>(name.size())));
    if (problem) {
      if (error) *error = *problem;
      return std::nullopt;
    }
    return "local storage key '" + name + "'";
  }
  if (error) *error = "every name for a set-aside copy is taken";
  return std::nullopt;
}

engine::TextSlot::Claim LocalStorageSlot::ClaimSaving(std::string* detail) {
  int state = 0;
  // The claim is asked for even when detail is null, since the switch below needs state.
  if (const auto said = Taken(tk_page_storage_claim(&state)); said && detail) *detail = *said;
  switch (state) {
    case 0:
      return Claim::kOwned;
    case 1:
      return Claim::kHeldElsewhere;
    default:
      return Claim::kUnguarded;
  }
}

std::string LocalStorageSlot::Describe() const {
  return "local storage key '" + key_ + "'";
}

}  // namespace web
