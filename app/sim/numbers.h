#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sim {

// The whole text must be a decimal integer within [min, max]; no sign other than '-', no spaces.
std::optional<int64_t> ParseInteger(std::string_view text, int64_t min, int64_t max);
std::optional<uint64_t> ParseUnsigned(std::string_view text, uint64_t min);
// The longest stretch of game time a run, a wait or a drag may ask for: a day. Past it a run
// would take days of real time, and a drag of more frames than an int holds would overflow into
// an instant one.
inline constexpr double kMaxSeconds = 86400;
// And the most frames: a day at the highest frame rate.
inline constexpr int64_t kMaxFrames = 86400 * 1000;
// A finite, non-negative decimal number of seconds of at most `max` ("1", "0.25", "2e-1").
std::optional<double> ParseSeconds(std::string_view text, double max = kMaxSeconds);

}  // namespace sim
