// The beams' shared geometry: the width divisor of each sprite and the band hit test.
#include <gtest/gtest.h>

#include "combat/beam_geometry.h"
#include "game/description.h"
#include "platform/engine.h"
#include "platform/instance.h"

namespace {

using combat::collision_line_width;
using combat::pointInBand;
using combat::sizeForSprite;

// Case counts in the lookup: spr_spcki_violet gives 6, while spr_spcki_VIOLET falls back to 5. A
// respelled sprite name raises no error, it just changes the divisor.
TEST(BeamGeometry, EachBeamSpriteHasItsDivisorAndAnyOtherFive) {
  struct Case {
    const char* sprite;
    double divisor;
  };
  for (const Case c : {Case{"spr_spcKi_large_red", 1.5}, Case{"spr_spcKi_yellow_large", 3},
                       Case{"spr_large_bream_red", 7}, Case{"spr_ki_large_green", 2.5},
                       Case{"spr_spcKi_blue_small", 2}, Case{"spr_spcenergy_yellow", 3},
                       Case{"spr_large_beam_pink", 12}, Case{"spr_spcki_violet", 6},
                       Case{"spr_spcKi_big_blue", 2.3}, Case{"spr_spcKi_purple_big", 2},
                       Case{"spr_spcki_blue_2", 2}, Case{"spr_spcki_yellow", 5}, Case{"", 5},
                       Case{"spr_spcki_VIOLET", 5}}) {
    EXPECT_DOUBLE_EQ(sizeForSprite(c.sprite), c.divisor) << c.sprite;
  }
}

TEST(BeamGeometry, ASpriteByIndexUsesItsNameAndNoSpriteIsFive) {
  platform::Engine engine{game::engineConfig()};
  engine.log().setEcho(false);
  EXPECT_DOUBLE_EQ(sizeForSprite(engine.sprites().index("spr_large_beam_pink")), 12);
  EXPECT_DOUBLE_EQ(sizeForSprite(-1), 5);
}

// The band's edges belong to it: with width 20, a point 10 px off the segment is inside and one 11
// px off is outside. Its ends are cut square at the end points, so x = -1 and x = 110 miss even on
// the axis.
TEST(BeamGeometry, TheBandIsTheSegmentWidenedByHalfTheWidthEachSide) {
  struct Case {
    double x, y;
    bool inside;
  };
  // Along (0, 0)-(100, 0), width 20.
  for (const Case c : {Case{50, 9, true}, Case{50, -9, true}, Case{50, 10, true}, Case{50, 11, false},
                       Case{50, -11, false}, Case{110, 0, false}, Case{-1, 0, false}, Case{0, 0, true},
                       Case{100, 0, true}, Case{100, 10, true}}) {
    EXPECT_EQ(pointInBand(0, 0, 100, 0, 20, c.x, c.y), c.inside) << c.x << ", " << c.y;
    EXPECT_EQ(pointInBand(0, 0, 100, 0, -20, c.x, c.y), c.inside) << "a negative width is its size";
  }
  // Turned: a segment up and to the left.
  EXPECT_TRUE(pointInBand(0, 0, -60, -80, 20, -30, -40));
  // The segment runs along (-0.6, -0.8), so (0.8, -0.6) is across it. This offset lies 7.9 * 0.8 +
  // 5.9 * 0.6 = 9.86 px off the axis, just under the half width of 10; the next one lies about
  // 13.2 px off.
  EXPECT_TRUE(pointInBand(0, 0, -60, -80, 20, -30 + 7.9, -40 - 5.9));
  EXPECT_FALSE(pointInBand(0, 0, -60, -80, 20, -30 + 8.1 * 1.3, -40 - 6.1 * 1.3));
}

TEST(BeamGeometry, OnlyTheInstancesOriginCounts) {
  platform::Engine engine{game::engineConfig()};
  engine.log().setEcho(false);
  engine.rooms().add({.name = "r", .width = 400, .height = 400});
  engine.start("r");
  platform::Instance* body = engine.world().create<platform::Instance>(50, 30);
  body->sprite_index = engine.sprites().index("spr_kiExp_pink");  // 128 px across: its box reaches the band
  // The box must cross the band while the origin, 30 px away, stays out of it, or the miss below
  // would prove nothing about boxes.
  ASSERT_LT(body->bbox().top, 0);
  EXPECT_FALSE(collision_line_width(0, 0, 100, 0, 20, *body));
  body->y = 9;
  EXPECT_TRUE(collision_line_width(0, 0, 100, 0, 20, *body));
}

}  // namespace
