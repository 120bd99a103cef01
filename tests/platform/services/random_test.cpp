/*
 * Checks the engine's random generator: equal seeds give equal sequences, integer ranges leave out
 * their upper bound, empty or reversed ranges give the first argument, and floats stay in bounds.
 * Each test seeds its own generator with a fixed number, so the statistical checks see the same
 * draws on every run.
 */
#include "platform/services/random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <map>

namespace engine {
namespace {

std::vector<int> Draws(Random& random, int count, int min, int max) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i)
    values.push_back(random.Range(min, max));
  return values;
}

TEST(RandomTest, SameSeedGivesTheSameSequenceOnEveryPlatform) {
  Random random(20240501);
  // Pinned: a saved seed must replay the same game everywhere, whatever the standard library.
  EXPECT_EQ(Draws(random, 8, 0, 1000), (std::vector<int>{491, 735, 534, 670, 775, 368, 930, 271}));

  Random a(7), b(7), other(8);
  EXPECT_EQ(Draws(a, 100, -50, 50), Draws(b, 100, -50, 50));
  a.Seed(7);
  const std::vector<int> replay = Draws(a, 100, -50, 50);
  b.Seed(7);
  EXPECT_EQ(replay, Draws(b, 100, -50, 50));
  EXPECT_NE(replay, Draws(other, 100, -50, 50));
}

TEST(RandomTest, RangeCoversEveryValueAndNeverReachesTheUpperBound) {
  Random random(1);
  std::map<int, int> counts;
  constexpr int kDraws = 70000;
  for (int i = 0; i < kDraws; ++i)
    ++counts[random.Range(-3, 4)];
  // With 4 left out, seven values remain, -3 to 3. Each is expected about 10000 times in 70000
  // draws, give or take 1000.
  ASSERT_EQ(counts.size(), 7u);
  EXPECT_EQ(counts.begin()->first, -3);
  EXPECT_EQ(counts.rbegin()->first, 3);
  for (const auto& [value, count] : counts) {
    EXPECT_NEAR(count, kDraws / 7, kDraws / 70) << value;  // within 10%: a gross skew shows
  }

  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(random.Range(5, 6), 5);
    // This span is 4294967295, too large for an int, so a width reckoned in plain int would
    // overflow.
    const int wide = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
  }
}

TEST(RandomTest, EmptyRangeGivesTheMinimum) {
  Random random(3);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, -5), 5);
  EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
  EXPECT_EQ(random.RangeFloat(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(random.RangeFloat(3.0f, 1.0f), 3.0f);
}

TEST(RandomTest, FloatsStayInTheirRanges) {
  Random random(4);
  float lowest = 1, highest = 0;
  for (int i = 0; i < 100000; ++i) {
    const float unit = random.Range01();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LT(unit, 1.0f);
    lowest = std::min(lowest, unit);
    highest = std::max(highest, unit);
    const float ranged = random.RangeFloat(-1.5f, 2.0f);
    ASSERT_GE(ranged, -1.5f);
    // Unlike Range01, the upper bound itself is allowed, since scaling and adding can round up to
    // it.
    ASSERT_LE(ranged, 2.0f);
    // FLT_MAX - -FLT_MAX is infinite in float, so the span must not be formed that way.
    ASSERT_TRUE(std::isfinite(random.RangeFloat(-FLT_MAX, FLT_MAX)));
  }
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
}

}  // namespace
}  // namespace engine
