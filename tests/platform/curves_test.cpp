/*
 * Checks a curve channel's value between its points, past both ends, for NaN and with no points at
 * all, under linear and smooth interpolation.
 */
#include "platform/curves.h"

#include <gtest/gtest.h>

#include <cmath>


namespace {

using platform::CurveChannel;
using platform::CurveInterpolation;

TEST(Curves, ChannelInterpolatesAndClamps) {
  CurveChannel linear{.name = "c", .interpolation = CurveInterpolation::Linear,
                      .points = {{0, 0}, {0.5, 1}, {1, 0}}};
  // 0.25 is halfway from the point at 0 to the one at 0.5, so the value is halfway from 0 to 1.
  EXPECT_DOUBLE_EQ(linear.evaluate(0.25), 0.5);
  EXPECT_DOUBLE_EQ(linear.evaluate(0.75), 0.5);
  EXPECT_DOUBLE_EQ(linear.evaluate(-3), 0);
  EXPECT_DOUBLE_EQ(linear.evaluate(7), 0);
  EXPECT_DOUBLE_EQ(linear.evaluate(std::nan("")), 0);

  CurveChannel smooth = linear;
  smooth.interpolation = CurveInterpolation::Smooth;
  EXPECT_DOUBLE_EQ(smooth.evaluate(0.5), 1);
  EXPECT_LT(smooth.evaluate(0.05), linear.evaluate(0.05));  // eases out of the ends
  EXPECT_DOUBLE_EQ(CurveChannel{}.evaluate(0.3), 0);
}

}  // namespace
