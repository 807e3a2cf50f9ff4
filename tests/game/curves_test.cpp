#include "game/curves.h"
#include "game/description.h"

#include <gtest/gtest.h>

#include "platform/curves.h"
#include "platform/engine.h"

namespace {

TEST(Curves, GameCurveHoldsTheArrowChannelAndLoops) {
  platform::Engine engine{game::engineConfig()};  // the curves are the engine's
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
  // A swell: 0 at both ends, the full 1 half-way, rising then falling alike, and flat where the
  // phase wraps, so what bobs on it turns back without a jolt.
  EXPECT_NEAR(registry.sample(0, "curva1", 0), 0, 1e-9);
  EXPECT_NEAR(registry.sample(0, "curva1", 0.5), 1, 1e-9);
  EXPECT_NEAR(registry.sample(0, "curva1", 1), 0, 1e-9);
  for (int i = 1; i <= 50; ++i) {
    const double p = i / 100.0;
    EXPECT_GT(registry.sample(0, "curva1", p), registry.sample(0, "curva1", p - 0.01)) << "rising at " << p;
    EXPECT_NEAR(registry.sample(0, "curva1", 1 - p), registry.sample(0, "curva1", p), 1e-9) << "falling alike at " << p;
  }
  EXPECT_LT(registry.sample(0, "curva1", 0.02), 0.02) << "flat at the wrap";
  EXPECT_LT(registry.sample(0, "curva1", 0.98), 0.02) << "flat at the wrap";
  EXPECT_DOUBLE_EQ(registry.sample(0, "missing", 0.5), 0);
  EXPECT_DOUBLE_EQ(registry.sample(9, "curva1", 0.5), 0);
}

TEST(Curves, AFreshEngineHoldsNoneOfAnEarlierEnginesCurves) {
  {
    platform::Engine first;
    game::defineCurves();
    ASSERT_NE(platform::curves().find("curve_bob"), nullptr);
  }
  platform::Engine second;
  EXPECT_EQ(platform::curves().size(), 0);
}

}  // namespace
