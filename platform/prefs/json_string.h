#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Length of the well-formed UTF-8 sequence that starts at text[at], or 0 when the bytes there are
// not one (overlong forms, surrogates and code points past U+10FFFF are not well formed).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

bool IsValidUtf8(std::string_view text);

// Appends the code point as UTF-8; the caller passes only scalar values (no surrogates).
void AppendUtf8(std::string& out, char32_t codePoint);

// Appends `text` as a quoted JSON string. Bytes that are not well-formed UTF-8 become U+FFFD, so
// the result is always valid JSON whatever the caller hands in.
void AppendJsonString(std::string& out, std::string_view text);

inline std::string QuotedJsonString(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

}  // namespace engine
