#include "platform/services/random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random() {
  std::random_device device;
  Seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

void Random::Seed(std::uint64_t seed) {
  // splitmix64 never yields four zero words in a row, which is the one state xoshiro must avoid.
  for (auto& word : state_)
    word = SplitMix64(seed);
}

std::uint64_t Random::Next() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

std::uint32_t Random::Below(std::uint32_t bound) {
  // The high bits of xoshiro256** are its best ones.
  std::uint64_t product = (Next() >> 32) * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    const std::uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      product = (Next() >> 32) * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) -
                                               static_cast<std::int64_t>(minInclusive));
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
}

float Random::Range01() {
  // 24 random bits fill a float's significand exactly.
  return static_cast<float>(Next() >> 40) * 0x1.0p-24f;
}

float Random::RangeFloat(float min, float max) {
  if (!(max > min)) return min;
  const float t = static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
  // Weighted ends rather than min + (max - min) * t: the difference can overflow for wide ranges.
  // Separate statements keep a compiler from fusing them into an FMA on some platforms only.
  const float fromMin = min * (1.0f - t);
  const float fromMax = max * t;
  const float sum = fromMin + fromMax;
  return std::clamp(sum, min, max);
}

}  // namespace engine
