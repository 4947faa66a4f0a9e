/*
 * Checks how a curve interpolates between its keys, and what it gives beyond them, without keys
 * and with two keys at one place.
 */
#include "platform/core/curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(CurveTest, SmoothstepsBetweenKeysAndHoldsTheEnds) {
  // Keys given out of order are sorted.
  const Curve curve{{20, 0.2f}, {10, 0.4f}, {57, 0.1f}};
  EXPECT_FLOAT_EQ(curve.Evaluate(5), 0.4f);
  EXPECT_FLOAT_EQ(curve.Evaluate(10), 0.4f);
  EXPECT_FLOAT_EQ(curve.Evaluate(20), 0.2f);
  EXPECT_FLOAT_EQ(curve.Evaluate(100), 0.1f);
  // s = 0.25: p1 + (p2 - p1)(3s^2 - 2s^3) = 0.4 - 0.2 * 0.15625
  EXPECT_FLOAT_EQ(curve.Evaluate(12.5f), 0.4f - 0.2f * 0.15625f);
  EXPECT_FLOAT_EQ(curve.Evaluate(15), 0.3f);
}

TEST(CurveTest, EmptyAndRepeatedKeysAreSafe) {
  EXPECT_EQ(Curve().Evaluate(3), 0);
  const Curve repeated{{10, 1}, {10, 2}, {20, 3}};
  // The span between the equal keys has no width, and dividing by it would not give a finite
  // number.
  EXPECT_TRUE(std::isfinite(repeated.Evaluate(10)));
  // Halfway from 2 to 3: the second of the equal keys begins the next span.
  EXPECT_FLOAT_EQ(repeated.Evaluate(15), 2.5f);
}

}  // namespace
}  // namespace engine
