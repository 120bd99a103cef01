#pragma once

#include <string>

namespace engine {
class Random;
}

namespace gate {

// A grown-up's sum or product, written out in words so that it takes reading, whose answer has
// two digits: "What is seven times three?" (21).
struct Question {
  std::string words;
  int answer = 0;
};

// A new question from the game's random source, so that a seeded run asks the same ones.
Question DrawQuestion(engine::Random& random);

// 0 to 99 in words ("twenty-one"); the number itself, in digits, outside that range.
std::string NumberInWords(int number);

}  // namespace gate
