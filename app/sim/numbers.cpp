#include "app/sim/numbers.h"

#include <charconv>
#include <cmath>

namespace sim {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int64_t> ParseInteger(std::string_view text, int64_t min, int64_t max) {
  const auto value = ParseWhole<int64_t>(text);
  if (!value || *value < min || *value > max) return std::nullopt;
  return value;
}

std::optional<uint64_t> ParseUnsigned(std::string_view text, uint64_t min) {
  // from_chars would read "-1" as an error for unsigned types already; keep it explicit.
  if (!text.empty() && text.front() == '-') return std::nullopt;
  const auto value = ParseWhole<uint64_t>(text);
  if (!value || *value < min) return std::nullopt;
  return value;
}

std::optional<double> ParseSeconds(std::string_view text, double max) {
  // from_chars also takes "inf" and "nan"; neither is an amount of time.
  const auto value = ParseWhole<double>(text);
  if (!value || !std::isfinite(*value) || *value < 0 || *value > max) return std::nullopt;
  return value;
}

}  // namespace sim
