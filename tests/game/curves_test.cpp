#include "game/curves.h"

#include <gtest/gtest.h>

#include "platform/curves.h"

namespace {

TEST(Curves, GameCurveHoldsTheArrowChannelAndLoops) {
  game::defineCurves();
  game::defineCurves();  // idempotent
  const platform::CurveRegistry& registry = platform::curves();
  ASSERT_NE(registry.get(0), nullptr);
  ASSERT_NE(registry.get(0)->channel("curva1"), nullptr);
  EXPECT_DOUBLE_EQ(registry.sample(0, "curva1", 0), registry.sample(0, "curva1", 1));
  for (double p = 0; p <= 1; p += 0.01) {
    double v = registry.sample(0, "curva1", p);
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 1);
  }
  EXPECT_DOUBLE_EQ(registry.sample(0, "missing", 0.5), 0);
  EXPECT_DOUBLE_EQ(registry.sample(9, "curva1", 0.5), 0);
}

}  // namespace
