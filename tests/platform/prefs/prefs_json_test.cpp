/*
 * Table-driven checks that preference text and PreferenceValues convert into each other.
 * ParsePreferencesJson is given good and damaged text; a refusal is an empty result with the
 * reason in the error string. WritePreferencesJson is checked by feeding its output back to the
 * parser. Quoting is checked on its own, because it also accepts bytes that the parser refuses.
 */
#include "platform/prefs/prefs_json.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/prefs/json_string.h"

namespace engine {
namespace {

using namespace std::literals;

TEST(PrefsJsonTest, ParsesWellFormedDocuments) {
  const struct {
    std::string_view text;
    PreferenceValues expected;
  } cases[] = {
      {"{}", {}},
      {" \r\n\t{ }\n", {}},
      {R"({"a":1,"b":-2})", {{"a", 1}, {"b", -2}}},
      {"{\n  \"LevelComplete 3\": 1\n}\n", {{"LevelComplete 3", 1}}},
      {R"({"max": 2147483647, "min": -2147483648, "zero": -0})",
       {{"max", INT_MAX}, {"min", INT_MIN}, {"zero", 0}}},
      {R"({"\u00e9\ud83c\udf70\"\\\/\b\f\n\r\t\u0000": 7})",
       {{"\u00e9\U0001F370\"\\/\b\f\n\r\t\0"s, 7}}},
      {"{\"cr\u00e8me \U0001F370\": 3}", {{"cr\u00e8me \U0001F370", 3}}},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto values = ParsePreferencesJson(c.text, &error);
    ASSERT_TRUE(values) << c.text << ": " << error;
    EXPECT_EQ(*values, c.expected) << c.text;
  }
}

TEST(PrefsJsonTest, RefusesDamagedDocumentsWithAReason) {
  const struct {
    std::string_view text;
    // A fragment that must occur somewhere in the error, not the whole message.
    std::string_view reason;
  } cases[] = {
      {"", "truncated"},
      {R"({"a": 1)", "truncated"},
      {R"({"a": 1, "b)", "truncated"},
      {R"({"a": 1.5})", "\"a\" is not an integer at byte 7"},
      {R"({"a": 1e3})", "not an integer"},
      {R"({"a": "1"})", "not an integer"},
      {R"({"a": true})", "not an integer"},
      {R"({"a": {}})", "not an integer"},
      {R"({"a": 2147483648})", "out of range"},
      {R"({"a": -2147483649})", "out of range"},
      {R"({"a": 99999999999999999999999})", "out of range"},
      {R"({"a": 01})", "leading zero"},
      {R"({"a": 1, "a": 2})", "duplicate key \"a\""},
      {R"({"a": 1,})", "expected a quoted key"},
      {R"({a: 1})", "expected a quoted key"},
      {R"({"a" 1})", "expected ':'"},
      {R"({"a": 1 "b": 2})", "expected ',' or '}'"},
      {"[1]", "expected '{'"},
      {"\xEF\xBB\xBF{}", "expected '{'"},
      {R"({"a": 1} {})", "unexpected content after the object"},
      {R"({"\x": 1})", "unknown escape"},
      {R"({"\u12g4": 1})", "bad \\u escape"},
      {R"({"\ud800": 1})", "unpaired surrogate"},
      {R"({"\udc00": 1})", "unpaired surrogate"},
      {"{\"\xff\": 1}", "malformed UTF-8"},
      {"{\"\xC0\xAF\": 1}", "malformed UTF-8"},
      {"{\"a\nb\": 1}", "unescaped control character"},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so a reason left by the case before cannot satisfy the search below.
    std::string error;
    EXPECT_FALSE(ParsePreferencesJson(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    // The reason has to stay on one line even when the text holds a raw line break, as the last
    // case does.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

// The keys cover what quoting could spoil: an empty key, quotes, backslashes, an embedded NUL and
// characters beyond ASCII. The values include both ends of int.
TEST(PrefsJsonTest, WrittenDocumentsReadBackExactly) {
  const PreferenceValues values = {
      {"", 0},
      {"LevelComplete 3", 1},
      {"quote \" backslash \\ slash /", -1},
      {"controls \x01\x1f\n\t\0 end"s, INT_MIN},
      {"cr\u00e8me br\u00fbl\u00e9e \U0001F370 \u4e2d", INT_MAX},
  };
  const std::string text = WritePreferencesJson(values);
  std::string error;
  const auto parsed = ParsePreferencesJson(text, &error);
  ASSERT_TRUE(parsed) << error << "\n" << text;
  EXPECT_EQ(*parsed, values);
  EXPECT_EQ(WritePreferencesJson({}), "{}\n");
}

// Each byte that cannot be decoded gets its own U+FFFD, so the cut-off sequence E2 82 becomes two
// of them. Valid characters beyond ASCII pass through unescaped.
TEST(JsonStringTest, EscapesAndAlwaysProducesValidUtf8) {
  const struct {
    std::string_view text;
    std::string_view json;
  } cases[] = {
      {"plain", R"("plain")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\n\t\r\b\f", R"("\n\t\r\b\f")"},
      {"\x01\x1f\0"sv, R"("\u0001\u001f\u0000")"},
      {"\u00e9\U0001F370", "\"\u00e9\U0001F370\""},
      {"bad \xff byte", "\"bad \uFFFD byte\""},
      {"cut \xE2\x82", "\"cut \uFFFD\uFFFD\""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QuotedJsonString(c.text), c.json) << c.text;
}

}  // namespace
}  // namespace engine
