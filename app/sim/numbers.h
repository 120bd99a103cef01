#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sim {

// The whole text must be a decimal integer within [min, max]; no sign other than '-', no spaces.
std::optional<int64_t> ParseInteger(std::string_view text, int64_t min, int64_t max);
std::optional<uint64_t> ParseUnsigned(std::string_view text, uint64_t min);
// A finite, non-negative decimal number of seconds ("1", "0.25", "2e-1").
std::optional<double> ParseSeconds(std::string_view text);

}  // namespace sim
