/*
 * Turns preference values into JSON text and back. Writing is one pass over the sorted map, so
 * equal values give identical text. Reading is a recursive-descent parser that walks the text with
 * a single byte position: the object calls for entries, and each entry for a key, a colon and an
 * integer. The first problem records its message and unwinds through false returns, so the caller
 * gets either the complete map or nothing.
 */
#include "platform/prefs/prefs_json.h"

#include <charconv>
#include <cstdint>

#include "platform/prefs/json_string.h"

namespace engine {

std::string WritePreferencesJson(const PreferenceValues& values) {
  if (values.empty()) return "{}\n";
  std::string out = "{\n";
  bool first = true;
  for (const auto& [key, value] : values) {
    // The separator goes before each entry but the first, which leaves no trailing comma; the
    // parser would refuse one.
    if (!first) out += ",\n";
    first = false;
    out += "  ";
    AppendJsonString(out, key);
    out += ": ";
    out += std::to_string(value);
  }
  out += "\n}\n";
  return out;
}

namespace {

// One instance parses one text once. It holds a view, so the text must outlive it, and at_ is both
// the read position and the offset that errors report.
class PreferencesJsonParser {
 public:
  explicit PreferencesJsonParser(std::string_view text) : text_(text) {}

  std::optional<PreferenceValues> Parse(std::string* error) {
    PreferenceValues values;
    // Entries read before a failure sit in the local map and are dropped with it.
    if (!ParseObject(values)) {
      if (error) *error = error_;
      return std::nullopt;
    }
    return values;
  }

 private:
  bool AtEnd() const { return at_ >= text_.size(); }
  // Call only when AtEnd() is false; there is no bounds check here.
  char Peek() const { return text_[at_]; }

  // Returns false so that callers can write "return Fail(...)". At the end of the text the given
  // problem is replaced by the truncation message, which is why some callers pass an empty one.
  bool Fail(std::string_view problem) {
    if (AtEnd()) {
      error_ = "file ends early at byte " + std::to_string(at_) + " (truncated?)";
    } else {
      error_ = std::string(problem) + " at byte " + std::to_string(at_);
    }
    return false;
  }

  void SkipWhitespace() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) {
      ++at_;
    }
  }

  bool Expect(char c, std::string_view problem) {
    if (AtEnd() || Peek() != c) return Fail(problem);
    ++at_;
    return true;
  }

  bool ParseObject(PreferenceValues& values) {
    SkipWhitespace();
    if (!Expect('{', "expected '{'")) return false;
    SkipWhitespace();
    if (!AtEnd() && Peek() == '}') {
      ++at_;
    } else {
      while (true) {
        if (!ParseEntry(values)) return false;
        SkipWhitespace();
        if (!AtEnd() && Peek() == ',') {
          ++at_;
          // The loop goes straight to another entry, so {"a": 1,} fails at the '}' with "expected
          // a quoted key".
          SkipWhitespace();
          continue;
        }
        if (!Expect('}', "expected ',' or '}'")) return false;
        break;
      }
    }
    SkipWhitespace();
    if (!AtEnd()) return Fail("unexpected content after the object");
    return true;
  }

  bool ParseEntry(PreferenceValues& values) {
    const std::size_t keyStart = at_;
    std::string key;
    if (!ParseString(key)) return false;
    SkipWhitespace();
    if (!Expect(':', "expected ':'")) return false;
    SkipWhitespace();
    int value = 0;
    if (!ParseInteger(key, value)) return false;
    if (!values.emplace(key, value).second) {
      // Going back to the key makes the offset name the repeat: in {"a":1,"a":2} that is byte 7.
      // It also keeps Fail from reporting truncation when the text ends right after the value.
      at_ = keyStart;
      return Fail("duplicate key " + QuotedJsonString(key));
    }
    return true;
  }

  bool ParseString(std::string& out) {
    if (!Expect('"', "expected a quoted key")) return false;
    while (true) {
      if (AtEnd()) return Fail("");
      const char c = Peek();
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c == '\\') {
        if (!ParseEscape(out)) return false;
        continue;
      }
      if (static_cast<unsigned char>(c) < 0x20) return Fail("unescaped control character in a key");
      // Plain ASCII comes through here too, with length 1.
      const std::size_t length = Utf8SequenceLength(text_, at_);
      if (length == 0) return Fail("malformed UTF-8 in a key");
      out.append(text_.substr(at_, length));
      at_ += length;
    }
  }

  bool ParseEscape(std::string& out) {
    ++at_;  // the backslash
    if (AtEnd()) return Fail("");
    const char c = text_[at_++];
    switch (c) {
      case '"':
        out += '"';
        return true;
      case '\\':
        out += '\\';
        return true;
      case '/':
        out += '/';
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        return ParseUnicodeEscape(out);
      default:
        // Steps back onto the character after the backslash, so that the offset names it and Fail
        // does not see the end of the text.
        --at_;
        return Fail("unknown escape in a key");
    }
  }

  // After "\u": four hex digits, and for a high surrogate a second "\uXXXX" with the low half.
  bool ParseUnicodeEscape(std::string& out) {
    char32_t unit = 0;
    if (!ParseHex4(unit)) return false;
    // A low half may only follow a high one; alone it is no scalar value and must not reach
    // AppendUtf8.
    if (unit >= 0xDC00 && unit <= 0xDFFF) return Fail("unpaired surrogate escape in a key");
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (!Expect('\\', "unpaired surrogate escape in a key") ||
          !Expect('u', "unpaired surrogate escape in a key")) {
        return false;
      }
      char32_t low = 0;
      if (!ParseHex4(low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return Fail("unpaired surrogate escape in a key");
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, unit);
    return true;
  }

  // Accumulates into out, so the caller must pass it in as 0; "00e9" runs 0, 0, 14, 233.
  bool ParseHex4(char32_t& out) {
    for (int i = 0; i < 4; ++i) {
      if (AtEnd()) return Fail("");
      const char c = Peek();
      int digit = 0;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        return Fail("bad \\u escape in a key");
      }
      out = out * 16 + static_cast<char32_t>(digit);
      ++at_;
    }
    return true;
  }

  bool ParseInteger(const std::string& key, int& out) {
    const std::size_t start = at_;
    const auto isDigit = [&] { return !AtEnd() && Peek() >= '0' && Peek() <= '9'; };
    if (!AtEnd() && Peek() == '-') ++at_;
    if (!isDigit()) return Fail("value of " + QuotedJsonString(key) + " is not an integer");
    // "0" and "-0" pass, while "01" and "-01" stop here with at_ on the zero.
    if (Peek() == '0' && at_ + 1 < text_.size() && text_[at_ + 1] >= '0' && text_[at_ + 1] <= '9') {
      return Fail("value of " + QuotedJsonString(key) + " has a leading zero");
    }
    while (isDigit())
      ++at_;
    // Without this, 1.5 would be read as 1 and then blamed on a missing comma.
    if (!AtEnd() && (Peek() == '.' || Peek() == 'e' || Peek() == 'E')) {
      return Fail("value of " + QuotedJsonString(key) + " is not an integer");
    }
    // The range is an optional minus and at least one digit, all checked above, so overflow is the
    // only failure left.
    const auto [end, status] = std::from_chars(text_.data() + start, text_.data() + at_, out);
    if (status == std::errc::result_out_of_range) {
      // Back to the first character of the number, so the offset points at the value and not past
      // it.
      at_ = start;
      return Fail("value of " + QuotedJsonString(key) + " is out of range");
    }
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::string error_;
};

}  // namespace

std::optional<PreferenceValues> ParsePreferencesJson(std::string_view text, std::string* error) {
  return PreferencesJsonParser(text).Parse(error);
}

}  // namespace engine
