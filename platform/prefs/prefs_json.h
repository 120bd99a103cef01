#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/preferences.h"

namespace engine {

// The preferences file is one flat JSON object of string keys to integers, one entry a line so a
// parent or maintainer can read it.
std::string WritePreferencesJson(const PreferenceValues& values);

// Strict: anything but that shape is refused rather than half-read, including duplicate keys,
// fractions, exponents, values outside int, bad escapes, malformed UTF-8 and trailing content.
// On failure returns nullopt and sets *error to one line naming the problem and its byte offset.
std::optional<PreferenceValues> ParsePreferencesJson(std::string_view text, std::string* error);

}  // namespace engine
