#include "platform/tween/tween_shake.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Directions are steps of a 256-entry table (1.4 degrees apart: indistinguishable from exact
// angles in a shake) so that a waypoint costs a hash and a lookup, with no trigonometry.
constexpr uint32_t kDirectionCount = 256;
constexpr uint32_t kHalfTurn = kDirectionCount / 2;
struct Direction {
  float x, y;
};
const std::array<Direction, kDirectionCount>& Directions() {
  static const std::array<Direction, kDirectionCount> table = [] {
    std::array<Direction, kDirectionCount> directions{};
    for (uint32_t i = 0; i < kDirectionCount; ++i) {
      const double radians = 2 * 3.14159265358979323846 * i / kDirectionCount;
      directions[i] = {static_cast<float>(std::cos(radians)),
                       static_cast<float>(std::sin(radians))};
    }
    return directions;
  }();
  return table;
}

// A stateless hash: a shake needs no stored random sequence, so its record stays a plain value
// and each frame finds its waypoints directly.
uint32_t Hash(uint64_t seed, uint32_t index) {
  uint32_t x = static_cast<uint32_t>(seed ^ (seed >> 32)) * 0x9E3779B1u + index;
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

uint8_t DirectionOf(const ShakeShape& shape, int k) {
  // The first waypoint points anywhere (along x for a linear shake); each later one roughly
  // opposite the one before, give or take the randomness.
  const uint32_t heading = shape.planar ? Hash(shape.seed, 0) : 0;
  const float randomness = std::clamp(shape.randomness, 0.0f, 180.0f);
  const auto reach = static_cast<uint32_t>(randomness * (kDirectionCount / 360.0f) + 0.5f);
  const uint32_t spread = 2 * reach + 1;
  const auto index = static_cast<uint32_t>(k);
  const auto pick =
      static_cast<uint32_t>((static_cast<uint64_t>(Hash(shape.seed, index)) * spread) >> 32);
  // Below zero wraps around; the mask takes it back onto the circle.
  return static_cast<uint8_t>((heading + kHalfTurn * (index & 1) + pick - reach) &
                              (kDirectionCount - 1));
}

// `stepShare` is 1 / steps.
Vec3 Waypoint(const ShakeShape& shape, Vec3 strength, int k, float stepShare, uint8_t direction) {
  if (k <= 0 || k >= shape.steps) return {};
  const Direction d = Directions()[direction];
  const float amplitude = shape.fadeOut ? 1 - static_cast<float>(k) * stepShare : 1;
  return {d.x * amplitude * strength.x, shape.planar ? d.y * amplitude * strength.y : 0, 0};
}

}  // namespace

int ShakeSteps(int vibrato, float duration) {
  const float steps =
      std::round(static_cast<float>(std::max(vibrato, 1)) * std::max(duration, 0.0f));
  return static_cast<int>(std::clamp(steps, 2.0f, static_cast<float>(INT16_MAX)));
}

Vec3 ShakeOffset(const ShakeShape& shape, Vec3 strength, float p, ShakeStep& last) {
  if (!(p > 0) || p >= 1 || shape.steps < 2) return {};
  const float position = p * static_cast<float>(shape.steps);
  const int k = static_cast<int>(position);
  if (k != last.step) {
    last = {static_cast<int16_t>(k), DirectionOf(shape, k), DirectionOf(shape, k + 1)};
  }
  const float stepShare = 1 / static_cast<float>(shape.steps);
  return Lerp(Waypoint(shape, strength, k, stepShare, last.first),
              Waypoint(shape, strength, k + 1, stepShare, last.second),
              position - static_cast<float>(k));
}

}  // namespace engine
