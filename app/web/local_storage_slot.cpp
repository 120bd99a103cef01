/*
 * Keeps text in the browser's local storage through the page's script. ReadKey and WriteKey make
 * the calls and pass the returned strings to Taken, so reading, writing and setting aside share
 * one handling of ownership, absence and failure.
 */
#include "app/web/local_storage_slot.h"

#include <cstdlib>

#include "app/web/page_imports.h"

namespace web {

namespace {
// Taking ownership of the page's malloc'ed strings.
std::optional<std::string> Taken(char* text) {
  // Null stays distinct from an empty string: after a read it means nothing is stored, after a
  // write it means success.
  if (!text) return std::nullopt;
  std::string copy(text);
  std::free(text);
  return copy;
}
}  // namespace

std::optional<std::string> LocalStorageSlot::ReadKey(std::string_view key) {
  return Taken(tk_page_storage_read(key.data(), static_cast<int>(key.size())));
}

bool LocalStorageSlot::WriteKey(std::string_view key, std::string_view text, std::string* error) {
  const auto problem = Taken(tk_page_storage_write(key.data(), static_cast<int>(key.size()),
                                                   text.data(), static_cast<int>(text.size())));
  if (problem && error) *error = *problem;
  return !problem;
}

std::optional<std::string> LocalStorageSlot::Read() {
  return ReadKey(key_);
}

bool LocalStorageSlot::Write(std::string_view text, std::string* error) {
  return WriteKey(key_, text, error);
}

std::optional<std::string> LocalStorageSlot::SetAside(std::string_view text, std::string* error) {
  constexpr int kMaxSetAsideCopies = 1000;
  for (int n = 0; n < kMaxSetAsideCopies; ++n) {
    const std::string name = key_ + (n == 0 ? ".corrupt" : ".corrupt." + std::to_string(n));
    // A stored empty text still counts as taken. With .corrupt and .corrupt.1 in use, n = 2 tries
    // .corrupt.2; the last name tried is .corrupt.999.
    if (ReadKey(name)) continue;
    if (!WriteKey(name, text, error)) return std::nullopt;
    return "local storage key '" + name + "'";
  }
  if (error) *error = "every name for a set-aside copy is taken";
  return std::nullopt;
}

std::string LocalStorageSlot::Describe() const {
  return "local storage key '" + key_ + "'";
}

}  // namespace web
