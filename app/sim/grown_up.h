#pragma once

#include <optional>
#include <string_view>

namespace sim {

// What a grown-up reads in a question such as the parents' gate asks: a sum or a product of two
// whole numbers written in words ("What is seven times three?", "What is twelve plus nine?",
// with "twenty-one" or "twenty one"), worked out. Nothing for any other text, so that a script
// fails on a question it cannot read rather than type a guess.
std::optional<int> WorkOut(std::string_view question);

}  // namespace sim
