#pragma once

#include <array>
#include <cstdint>

namespace engine {

// A seedable random source that gives the same sequence for a seed on every platform and standard
// library: the generator (xoshiro256**, seeded through splitmix64) and the mapping to ranges are
// our own, where the standard distributions differ between libraries.
class Random {
 public:
  // Seeded from std::random_device.
  Random();
  explicit Random(std::uint64_t seed) { Seed(seed); }

  void Seed(std::uint64_t seed);

  // Uniform in [minInclusive, maxExclusive). When maxExclusive <= minInclusive there is nothing to
  // choose from and the result is minInclusive.
  int Range(int minInclusive, int maxExclusive);
  // Uniform in [0, 1).
  float Range01();
  // Uniform in [min, max], both ends included. When max <= min the result is min, as for Range.
  float RangeFloat(float min, float max);

 private:
  std::uint64_t Next();
  // Uniform in [0, bound) for bound >= 1, without modulo bias (Lemire's method).
  std::uint32_t Below(std::uint32_t bound);

  std::array<std::uint64_t, 4> state_{};
};

}  // namespace engine
