/*
 * Works out a spelled-out sum or product by reading it left to right. The text becomes a list of
 * lower-case words, and one shared position then moves over a number, an operator word and a
 * second number. Any mismatch, or a word left over, gives nullopt.
 */
#include "app/sim/grown_up.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace sim {
namespace {

constexpr std::array<std::string_view, 20> kUnits = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// The index times ten is the value, so the two blanks keep "twenty" at 2; Find never matches a
// blank.
constexpr std::array<std::string_view, 10> kTens = {
    "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

std::optional<int> Find(const auto& table, std::string_view word) {
  for (size_t i = 0; i < table.size(); ++i) {
    if (!table[i].empty() && table[i] == word) return static_cast<int>(i);
  }
  return std::nullopt;
}

// Lower-case words, hyphens and punctuation taken as spaces.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  // Text that ends in a letter has no separator to push its last word.
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// A number of one or two words from words[at]; `at` moves past it.
std::optional<int> Number(const std::vector<std::string>& words, size_t& at) {
  if (at >= words.size()) return std::nullopt;
  if (auto unit = Find(kUnits, words[at])) {
    ++at;
    return unit;
  }
  const auto tens = Find(kTens, words[at]);
  if (!tens) return std::nullopt;
  ++at;
  if (at < words.size()) {
    // "twenty one" gives 2 * 10 + 1 = 21. After "twenty", a word such as "ten" or "zero" stays
    // unread, and WorkOut then refuses the question.
    if (auto unit = Find(kUnits, words[at]); unit && *unit >= 1 && *unit <= 9) {
      ++at;
      return *tens * 10 + *unit;
    }
  }
  return *tens * 10;
}

}  // namespace

std::optional<int> WorkOut(std::string_view question) {
  const std::vector<std::string> words = Words(question);
  if (words.size() < 2 || words[0] != "what" || words[1] != "is") return std::nullopt;
  size_t at = 2;
  const auto first = Number(words, at);
  // An operator word must remain, or words[at++] would read past the end.
  if (!first || at >= words.size()) return std::nullopt;
  const std::string op = words[at++];
  const auto second = Number(words, at);
  if (!second || at != words.size()) return std::nullopt;
  // Each number is at most 99, so the largest result is 99 * 99 = 9801.
  if (op == "plus") return *first + *second;
  if (op == "times") return *first * *second;
  return std::nullopt;
}

}  // namespace sim
