/*
 * Checks the bounds, spread and repeatability of the seeded generator's integer and float ranges.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

TEST(RandomTest, IntegerRangeExcludesTheTopAndCoversEveryValue) {
  Random::Seed(7);
  std::array<int, 4> counts{};
  for (int i = 0; i < 4000; ++i) {
    const int value = Random::Range(1, 5);
    ASSERT_GE(value, 1);
    ASSERT_LT(value, 5);
    ++counts[value - 1];
  }
  // Four equally likely values share 4000 draws; one standard deviation is about 27, so 150 leaves
  // ample room.
  for (int count : counts) EXPECT_NEAR(count, 1000, 150);
  EXPECT_EQ(Random::Range(3, 3), 3);
  EXPECT_EQ(Random::Range(5, 2), 5);
  // This span is 4294967295 wide, more than an int can hold, so computing it in int would
  // overflow.
  EXPECT_GE(Random::Range(-2147483647 - 1, 2147483647), -2147483647 - 1);
}

TEST(RandomTest, FloatRangeStaysInsideAndSeedRepeats) {
  Random::Seed(42);
  std::array<float, 8> first{};
  for (float& value : first) {
    value = Random::Range(-2.0f, 2.0f);
    EXPECT_GE(value, -2.0f);
    EXPECT_LE(value, 2.0f);
  }
  Random::Seed(42);
  for (float value : first) EXPECT_EQ(Random::Range(-2.0f, 2.0f), value);
}

}  // namespace
}  // namespace engine
