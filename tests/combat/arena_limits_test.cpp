// The arena's limits hold a fighter whole: its box stays inside the room by the arena's insets
// (60 px without a battle camera) and on or above the floor's top, in every state, paused too,
// and no frame's motion shows it outside them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arena_fixture.h"
#include "fighter_fixture.h"
#include "moves/move_timeline.h"
#include "platform/mathutil.h"

namespace {

using testing_combat::FighterTest;
using namespace combat;
namespace S = FighterState;

constexpr double kBorder = 60, kRoomWidth = 3840, kFloorTop = 1540;

class ArenaLimitsTest : public FighterTest {
 protected:
  void SetUp() override {
    spawnPair();
    human->changeState(S::VOLANDO);
    cpu->changeState(S::VOLANDO);
  }
  // The limits, as the box must meet them.
  static void expectInside(const PlayerBase& f, const std::string& when) {
    const platform::BBox box = f.bbox();
    EXPECT_GE(box.left, kBorder - 1e-9) << when;
    EXPECT_LE(box.right, kRoomWidth - kBorder + 1e-9) << when;
    EXPECT_GE(box.top, kBorder - 1e-9) << when;
    EXPECT_LE(box.bottom, kFloorTop + 1e-9) << when;
  }
};

TEST_F(ArenaLimitsTest, AFighterPlacedOutsideIsHeldByItsBoxAgainstTheNearestLimit) {
  struct Case {
    const char* what;
    double x, y;
    bool paused;
    double left, right, top, bottom;  // the expected edge, NAN where it is not held
  };
  const double n = NAN;
  const Case cases[] = {
      {"past the left side", -300, 800, false, kBorder, n, n, n},
      {"past the right side", 5000, 800, false, n, kRoomWidth - kBorder, n, n},
      {"above the ceiling", 1500, -400, false, n, n, kBorder, n},
      {"under the floor", 1500, 1700, false, n, n, n, kFloorTop},
      {"in a corner, frozen", -300, 9000, true, kBorder, n, n, kFloorTop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (cpu->is_paused) cpu->despause();
    cpu->changeState(S::PAUSE);  // no step of its own moves it
    cpu->x = c.x;
    cpu->y = c.y;
    if (c.paused) cpu->pause();
    steps(1);
    const platform::BBox box = cpu->bbox();
    if (!std::isnan(c.left)) { EXPECT_DOUBLE_EQ(box.left, c.left); }
    if (!std::isnan(c.right)) { EXPECT_DOUBLE_EQ(box.right, c.right); }
    if (!std::isnan(c.top)) { EXPECT_DOUBLE_EQ(box.top, c.top); }
    if (!std::isnan(c.bottom)) { EXPECT_DOUBLE_EQ(box.bottom, c.bottom); }
  }
}

TEST_F(ArenaLimitsTest, NoFrameOfMotionShowsAFighterOutside) {
  for (double direction : {0.0, 90.0, 180.0, 270.0, 225.0}) {
    SCOPED_TRACE("moving at " + std::to_string(direction));
    cpu->x = 1900;
    cpu->y = 800;
    cpu->changeState(S::VOLANDO);
    cpu->changeState(S::PAUSE);
    for (int frame = 0; frame < 100; ++frame) {
      cpu->motionSet(direction, 45);  // faster than any fighter flies
      steps(1);
      expectInside(*cpu, "frame " + std::to_string(frame));
    }
  }
}

TEST_F(ArenaLimitsTest, APlacementByAMoveIsHeldBeforeTheFrameIsDrawn) {
  // Moves run after the frame's motion: a moment that puts the fighter under the floor and past
  // the side is held before anything draws it.
  std::vector<moves::MoveMoment> moments{{0, {[](PlayerBase& f) {
                                           f.x = 9000;
                                           f.y = 5000;
                                         }}}};
  ASSERT_TRUE(moves::defineMoveTimeline(engine.timelines(), 905, "tml_test_out_of_the_room", std::move(moments)));
  cpu->changeState(S::IN_TECH);
  ASSERT_TRUE(moves::startMoveTimeline(*cpu, 905));
  steps(1);
  EXPECT_DOUBLE_EQ(cpu->bbox().right, kRoomWidth - kBorder);
  EXPECT_DOUBLE_EQ(cpu->bbox().bottom, kFloorTop);
}

TEST_F(ArenaLimitsTest, ALyingFighterHitDownwardSlidesAlongTheFloorNotIntoIt) {
  cpu->heridaGrave(20, 270, 1000);
  for (int i = 0; i < 400 && !cpu->state_hiper_defeat_data.in_floor; ++i) steps(1);
  ASSERT_TRUE(cpu->state_hiper_defeat_data.in_floor);
  const double x = cpu->x;
  cpu->heridaGrave(20, 300, 60);  // down and to the right
  for (int frame = 0; frame < 20; ++frame) {
    steps(1);
    EXPECT_DOUBLE_EQ(cpu->bbox().bottom, kFloorTop) << "frame " << frame;
  }
  EXPECT_GT(cpu->x, x + 50) << "it slides along the floor";
}

TEST_F(ArenaLimitsTest, AFighterKnockedFastAtTheFloorBouncesOnItsTop) {
  cpu->y = 900;
  cpu->heridaGrave(40, 270, 300);
  int bounces = 0;
  double previous = cpu->vspeed();
  for (int frame = 0; frame < 200; ++frame) {
    steps(1);
    expectInside(*cpu, "frame " + std::to_string(frame));
    bounces += previous > 0 && cpu->vspeed() < 0;
    previous = cpu->vspeed();
  }
  EXPECT_GE(bounces, 1);
}

TEST_F(ArenaLimitsTest, AKnockedAwayFighterHeldAtASideTurnsBack) {
  cpu->x = 300;
  cpu->y = 800;
  cpu->heridaGrave(30, 180, 100);  // straight at the left side
  for (int i = 0; i < 20 && cpu->hspeed() < 0; ++i) steps(1);
  EXPECT_GT(cpu->hspeed(), 0) << "turned back off the side";
  EXPECT_DOUBLE_EQ(cpu->bbox().left, kBorder);
}

class ArenaBorderTest : public testing_combat::ArenaTest {};

// In a battle the insets come from the camera's border of the preferences, 150 here, and the band
// the HUD and the dialogue line leave free (60 screen pixels at the sides, 262 at the top) at the
// largest view of the 3840 x 1720 room, 1720 / 1080 room pixels a screen pixel: half the border
// plus the band's inset, or the border where that is more.
TEST_F(ArenaBorderTest, InABattleTheBorderIsTheCamerasOwnFromThePreferences) {
  scope.get().preferences.camera_border = 150;
  enter(0, 60);
  steps(1);
  PlayerBase* f = fighter(0);
  ASSERT_NE(f, nullptr);
  const double width = engine.roomWidth();
  const double k = 1720.0 / 1080;
  f->x = -100;
  steps(1);
  EXPECT_NEAR(f->bbox().left, 75 + 60 * k, 1e-9);
  f->x = width + 100;
  steps(1);
  EXPECT_NEAR(f->bbox().right, width - (75 + 60 * k), 1e-9);
  f->y = -500;
  steps(1);
  EXPECT_NEAR(f->bbox().top, 75 + 262 * k, 1e-9);
  scope.get().preferences.camera_border = 200;
  f->x = -100;
  steps(1);
  EXPECT_NEAR(f->bbox().left, 200, 1e-9) << "the border is more than its half and the band";
}

}  // namespace
