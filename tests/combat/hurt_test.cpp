// The fighter's hurts: stuns and their multipliers, the knock-back's bounces and slide, the
// knocked-out fighter's bounces, and the knock-out exit of a fighter whose team has another member.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/damage.h"
#include "combat/hit_masks.h"
#include "fighter_fixture.h"
#include "moves/move_timeline.h"
#include "platform/draw.h"

namespace {

using testing_combat::FighterTest;
using namespace combat;
namespace S = FighterState;

// The y of the floor's upper edge. Since y grows downwards, a fighter in the air has a smaller
// value.
constexpr double kFloorTop = 1540;

class HurtTest : public FighterTest {
 protected:
  void SetUp() override {
    spawnPair();
    moves::defineCombatTimelines(engine.timelines());
    human->changeState(S::VOLANDO);
    cpu->changeState(S::VOLANDO);
  }
  // The y at which the idle pose stands on the floor. The sprite's height less its origin offset
  // is the distance from origin to feet: a sprite 100 high with its origin at 50 would stand at
  // 1540 - 50 = 1490.
  double standingY() {
    return kFloorTop - (platform::spriteHeight(cpu->sprite_idle) - platform::spriteYOffset(cpu->sprite_idle));
  }
};

TEST_F(HurtTest, StunsAreScaledByTheirMultiplierAndAStunOfZeroOrLessArmsNoReturn) {
  struct Case {
    bool heavy;
    int stun;
    double multiplier;
    int alarm;
  };
  // A positive stun is multiplied, rounded and kept at 1 or more: 15 x 0.5 = 7.5 gives 8, and 3 x
  // 0 gives 1. A stun of zero or less skips this and leaves the alarm at -1, even with a
  // multiplier of 2.
  const Case cases[] = {
      {true, 40, 0.5, 20}, {true, 40, 1, 40},  {false, 10, 0.7, 7}, {false, 15, 0.5, 8},  // 7.5 rounds up
      {true, -1, 0.5, -1}, {false, 0, 0.5, -1}, {false, -5, 2, -1}, {false, 3, 0, 1},     // never none
  };
  for (const Case& c : cases) {
    cpu->changeState(S::VOLANDO);
    // The multiplier of the other kind of hurt is held at 1, so using the wrong one would show: a
    // heavy 40 would arm 40 instead of 20.
    cpu->state_hit_stun_data.leve_time_multiplier = c.heavy ? 1 : c.multiplier;
    cpu->state_hit_stun_data.grave_time_multiplier = c.heavy ? c.multiplier : 1;
    if (c.heavy)
      cpu->heridaGrave(0, 0, c.stun);
    else
      cpu->heridaLeve(0, 0, c.stun);
    EXPECT_EQ(cpu->alarm[PlayerBase::kAlarmNormal], c.alarm) << (c.heavy ? "grave " : "leve ") << c.stun << " x "
                                                               << c.multiplier;
  }
}

TEST_F(HurtTest, AHalvedHeavyStunOfFortyFramesLastsTwenty) {
  cpu->state_hit_stun_data.grave_time_multiplier = 0.5;
  cpu->y = 800;
  cpu->heridaGrave(0, 0, 40);
  // Checks the scaled alarm in real frames: the fighter is still held after 19 and released on the
  // 20th.
  steps(19);
  EXPECT_EQ(cpu->state, S::HIPERDAMAGED);
  steps(1);
  EXPECT_EQ(cpu->state, S::VOLANDO);
}

TEST_F(HurtTest, ALightHurtKnocksAndFreezesTheHurtPoseAndAnyHurtLeavesADefeatedFighterAlone) {
  cpu->heridaLeve(8, 180, 12);
  EXPECT_EQ(cpu->state, S::HURT);
  EXPECT_EQ(cpu->sprite_index, cpu->sprite_hurt);
  EXPECT_DOUBLE_EQ(cpu->speed(), 8);
  EXPECT_DOUBLE_EQ(cpu->direction(), 180);
  EXPECT_DOUBLE_EQ(cpu->image_speed, 0);
  steps(3);
  EXPECT_NEAR(cpu->speed(), 8 - 3 * 0.35, 1e-9) << "the hurt's friction";

  cpu->changeState(S::PAUSE);
  cpu->heridaLeve(4, 0, 10, false);
  EXPECT_EQ(cpu->state, S::PAUSE) << "a hurt inside a move keeps the state";

  cpu->changeState(S::DEFEAT);
  // Stopped first, so that a push from either of the two hurts below would be seen.
  cpu->setSpeed(0);
  cpu->heridaLeve(8, 0, 10);
  cpu->heridaGrave(20, 90, 40);
  EXPECT_EQ(cpu->state, S::DEFEAT);
  EXPECT_DOUBLE_EQ(cpu->speed(), 0);
}

TEST_F(HurtTest, AKnockedAwayFighterBouncesAtHalfItsFallNeverBelowFourAndLiesAtTheFourthContact) {
  ASSERT_NEAR(cpu->y, standingY(), 1e-9);
  // Knocked straight down from standing, so the first contact comes at the full 20. The stun of
  // 1000 outlasts the loop's 400 frames and cannot end the bouncing early.
  cpu->heridaGrave(20, 270, 1000);
  std::vector<double> falls, bounces;
  for (int frame = 0; frame < 400 && !cpu->state_hiper_defeat_data.in_floor; ++frame) {
    // The fall must be read before the step, because the contact replaces it with the bounce
    // within that same frame.
    const double fall = cpu->vspeed();
    const int contacts = cpu->state_hiper_defeat_data.hit_floor;
    steps(1);
    // hit_floor rises only for contacts that bounce. The fourth sets in_floor instead, which ends
    // the loop with three entries.
    if (cpu->state_hiper_defeat_data.hit_floor > contacts) {
      falls.push_back(fall);
      bounces.push_back(cpu->vspeed() - 0.2);  // less the frame's friction
    }
  }
  ASSERT_EQ(bounces.size(), 3u);
  EXPECT_NEAR(bounces[0], -10, 1e-9) << "a fall of 20 bounces up at 10";
  for (size_t i = 0; i < bounces.size(); ++i) {
    EXPECT_GT(falls[i], 0);
    // Upward speeds are negative, so min picks the faster rise: a fall of 20 gives -10, while a
    // fall of 6 would give -3 and is raised to -4.
    EXPECT_NEAR(bounces[i], std::min(-falls[i] / 2, -4.0), 1e-9) << "bounce " << i;
  }
  EXPECT_TRUE(cpu->state_hiper_defeat_data.in_floor) << "lying at the fourth contact";
  EXPECT_EQ(cpu->sprite_index, cpu->sprite_defeat);
  EXPECT_DOUBLE_EQ(cpu->speed(), 0);
  EXPECT_DOUBLE_EQ(cpu->image_angle, 0);
  EXPECT_NEAR(cpu->y, standingY(), 1e-9) << "set on the floor";
  EXPECT_EQ(cpu->state, S::HIPERDAMAGED) << "until its stun ends";
}

TEST_F(HurtTest, ASecondHeavyHitOnALyingFighterSlidesItWithoutGravityOrBounces) {
  cpu->heridaGrave(20, 270, 1000);
  for (int i = 0; i < 400 && !cpu->state_hiper_defeat_data.in_floor; ++i) steps(1);
  ASSERT_TRUE(cpu->state_hiper_defeat_data.in_floor);
  const double y = cpu->y;
  cpu->heridaGrave(10, 0, 30);
  EXPECT_TRUE(cpu->state_hiper_defeat_data.in_floor) << "no new entry: still lying";
  steps(5);
  EXPECT_DOUBLE_EQ(cpu->y, y);
  // Only friction acts on the slide: 10 - 5 x 0.2 = 9.
  EXPECT_NEAR(cpu->hspeed(), 10 - 5 * 0.2, 1e-9);
  EXPECT_DOUBLE_EQ(cpu->vspeed(), 0);
  EXPECT_LT(cpu->image_xscale, 0) << "faces back along its slide";
  EXPECT_EQ(cpu->state_hiper_defeat_data.hit_floor, 3);
  // 5 + 25 frames make up the second hit's 30, so the new stun has replaced the 1000 of the first.
  steps(25);
  EXPECT_EQ(cpu->state, S::VOLANDO) << "its new stun ended";
}

TEST_F(HurtTest, ASpinningKnockBackTurnsBySpinSpeedAFrame) {
  // High above the floor, so no contact disturbs the angle during the three frames of 10 degrees.
  cpu->y = 600;
  cpu->heridaGrave(5, 0, 40, true, true, 10);
  const double angle = cpu->image_angle;
  steps(3);
  EXPECT_NEAR(cpu->image_angle, angle + 30, 1e-9);
  cpu->toNormalstate();
  EXPECT_FALSE(cpu->state_hiper_defeat_data.should_rotate_on_hit) << "leaving clears the spin";
}

TEST_F(HurtTest, AKnockedOutFighterBouncesThreeTimesAndLiesOnTheFloorInItsDefeatPose) {
  cpu->y = standingY() - 200;
  quitarHp(*cpu, cpu->hp);
  ASSERT_EQ(cpu->state, S::DEFEAT);
  EXPECT_EQ(human->state, S::WINNER);
  int bounces = 0;
  double previous = cpu->vspeed();
  for (int i = 0; i < 300; ++i) {
    steps(1);
    // A bounce is a frame that begins falling and ends rising; the comparison adds 1 for it and 0
    // otherwise.
    bounces += previous > 0 && cpu->vspeed() < 0;
    previous = cpu->vspeed();
  }
  EXPECT_EQ(bounces, 3);
  EXPECT_EQ(cpu->n_rebotes, 0);
  EXPECT_EQ(cpu->sprite_index, cpu->sprite_defeat);
  EXPECT_DOUBLE_EQ(cpu->speed(), 0);
  // Measured with the defeat sprite's own height and origin, since standingY() holds only for the
  // idle pose.
  const double bottom = cpu->y + platform::spriteHeight(cpu->sprite_defeat) -
                        std::abs(platform::spriteYOffset(cpu->sprite_defeat));
  EXPECT_NEAR(bottom, kFloorTop, 1e-9) << "on the floor, not over it";
  EXPECT_EQ(cpu->state, S::DEFEAT);
}

}  // namespace
