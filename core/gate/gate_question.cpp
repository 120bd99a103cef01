#include "core/gate/gate_question.h"

#include <algorithm>
#include <array>

#include "platform/services/random.h"

namespace gate {

namespace {

constexpr std::array<const char*, 20> kUnits = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array<const char*, 10> kTens = {"",      "",      "twenty",  "thirty", "forty",
                                               "fifty", "sixty", "seventy", "eighty", "ninety"};

constexpr int kSmallestAnswer = 10;  // every answer takes two digits

}  // namespace

std::string NumberInWords(int number) {
  if (number < 0 || number > 99) return std::to_string(number);
  if (number < 20) return kUnits[static_cast<size_t>(number)];
  std::string words = kTens[static_cast<size_t>(number / 10)];
  if (number % 10 != 0) words += std::string("-") + kUnits[static_cast<size_t>(number % 10)];
  return words;
}

Question DrawQuestion(engine::Random& random) {
  // Sums and products that a grown-up works out at a glance: a one-digit product, or a number
  // below twenty plus a one-digit one. The second number is drawn from what keeps the answer at
  // two digits, so that no draw is thrown away.
  if (random.Range(0, 2) == 0) {
    const int a = random.Range(2, 10);
    const int b = random.Range((kSmallestAnswer + a - 1) / a, 10);
    return {"What is " + NumberInWords(a) + " times " + NumberInWords(b) + "?", a * b};
  }
  const int a = random.Range(6, 20);
  const int b = random.Range(std::max(2, kSmallestAnswer - a), 10);
  return {"What is " + NumberInWords(a) + " plus " + NumberInWords(b) + "?", a + b};
}

}  // namespace gate
