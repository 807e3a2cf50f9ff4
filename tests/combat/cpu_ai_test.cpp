// The computer opponent: its decision rules, reactions, perception and AI states, on two fighters
// flying over a floor. The human's fighter 0 stands at x 400, the computer's fighter 60 at x 600.
#include <gtest/gtest.h>

#include <cmath>

#include "fighter_fixture.h"
#include "platform/mathutil.h"
#include "shell/battle_data.h"

namespace {

using testing_combat::FighterTest;
using namespace combat;
namespace S = FighterState;
namespace A = AiState;

class CpuAiTest : public FighterTest {
 protected:
  void SetUp() override {
    spawnPair();
    human->changeState(S::VOLANDO);
    cpu->changeState(S::VOLANDO);
    ai = static_cast<obj_control_cpu*>(cpu);
    ai->ENABLED_CPU = true;
  }
  // Puts the two fighters `dist` pixels apart on one line, the human on the left.
  void apart(double dist) {
    human->x = ai->x - dist;
    human->y = ai->y;
  }
  obj_control_cpu* ai = nullptr;
};

TEST_F(CpuAiTest, TheDifficultyTableIsAsTabled) {
  EXPECT_EQ(cpuTuning(0).decision_delay, 20);
  EXPECT_EQ(cpuTuning(1).decision_delay, 13);
  EXPECT_EQ(cpuTuning(2).decision_delay, 4);
  EXPECT_DOUBLE_EQ(cpuTuning(0).interrupt_charge_chance, 0);
  EXPECT_DOUBLE_EQ(cpuTuning(0).block_chance, 0);
  EXPECT_DOUBLE_EQ(cpuTuning(2).pingpong_answer_chance, 80);
  // The evade's time margin: 20.5, 19.4 and 20.1 frames.
  const double margins[] = {20.5, 19.4, 20.1};
  for (int d = 0; d < 3; ++d)
    EXPECT_NEAR(cpuTuning(d).evade_time_buffer + 0.3 * cpuTuning(d).reaction_time, margins[d], 1e-9) << d;
  EXPECT_EQ(cpuTuning(7).decision_delay, 4) << "an out-of-range difficulty reads as the nearest";
}

TEST_F(CpuAiTest, ADecisionAt25PixelsAbove30PercentHpAlwaysAsksForAPunch) {
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    for (double fraction : {0.31, 1.0}) {
      for (int trial = 0; trial < 30; ++trial) {
        ai->dificult = difficulty;
        ai->hp = fraction * ai->max_hp;
        ai->state_ia = A::NONE;
        apart(25);
        ai->change_state_ia(A::FREE);
        ASSERT_EQ(ai->state_ia, A::PUNCHING) << difficulty << " " << fraction;
      }
    }
  }
  EXPECT_GT(loggedCount("[IA] FREE → PUNCHING"), 0);
}

TEST_F(CpuAiTest, At25PercentHpTheAiNeverChasesAndRetreatsInstead) {
  ai->hp = 0.25 * ai->max_hp;
  ai->ki = 0;  // no blasts, no specials
  ai->ki_config.can_charge = false;
  int retreats = 0;
  for (int trial = 0; trial < 400; ++trial) {
    ai->changeState(S::VOLANDO);
    ai->state_ia = A::NONE;
    apart(300);
    ai->change_state_ia(A::FREE);
    ASSERT_NE(ai->state_ia, A::CHASING_PLAYER);
    ASSERT_NE(ai->state, S::PREPARING_DASH);
    retreats += ai->state_ia == A::AWAY_FROM_PLAYER;
  }
  EXPECT_GT(retreats, 200) << "rule 13 (40 %) then rule 15 (35 %), past the hesitation";
}

// Between the punch range (30 px) and the chase threshold (40 px) a computer without ki did
// nothing, for good, beside an opponent that held still; it closes in instead.
TEST_F(CpuAiTest, AnOpponentJustBeyondPunchRangeIsApproachedEvenWithoutKi) {
  ai->ki = 0;
  int approaches = 0;
  for (int trial = 0; trial < 200; ++trial) {
    ai->changeState(S::VOLANDO);
    ai->state_ia = A::NONE;
    apart(35);
    ai->change_state_ia(A::FREE);
    approaches += ai->state_ia == A::CHASING_PLAYER || ai->state_ia == A::MOVING_TO_POINT;
  }
  EXPECT_GT(approaches, 100);
}

TEST_F(CpuAiTest, AggressivenessFallsWithTheHitPoints) {
  const struct {
    double fraction, aggro;
  } cases[] = {{0.71, 1}, {0.7, 0.65}, {0.5, 0.65}, {0.4, 0.25}, {0.0, 0.25}};
  for (const auto& c : cases) {
    ai->hp = c.fraction * ai->max_hp;
    EXPECT_DOUBLE_EQ(ai->getAggressiveness(), c.aggro) << c.fraction;
  }
}

TEST_F(CpuAiTest, TrainingDecidesNothingFor600Frames) {
  g().battle_type = shell::BattleType::TRAINING;
  auto* dummy = engine.world().create<obj_control_cpu>(900, 1540);
  ASSERT_FALSE(dummy->ENABLED_CPU) << "made in training";
  dummy->loadSprites(60);
  dummy->sprite_index = dummy->mask_index = dummy->sprite_idle;
  combat::moveToFloor(*dummy);
  dummy->enemigo = human->id();
  dummy->toNormalstate();
  const double x0 = dummy->x;
  human->state = S::PUNCH;  // a close puncher it would otherwise block
  human->x = dummy->x - 40;
  dummy->canRespondPingPong();
  for (int i = 0; i < 600; ++i) {
    engine.step();
    human->state = S::PUNCH;
    human->x = dummy->x - 40;
    ASSERT_EQ(dummy->state_ia, A::NONE) << i;
    ASSERT_NE(dummy->state, S::BLOCK) << i;
  }
  EXPECT_NEAR(dummy->x, x0, 1e-6);
}

TEST_F(CpuAiTest, TheHyperBlockComesOnThe30thBlockStepAgainstACloseePuncher) {
  apart(60);
  ai->change_state_ia(A::BLOCK);
  human->state = S::PUNCH;
  for (int step = 1; step < 30; ++step) {
    ai->state_block_ia();
    ASSERT_EQ(ai->state, S::BLOCK) << step;
    ASSERT_EQ(ai->ia_block_chain_frames, step);
  }
  ai->state_block_ia();
  EXPECT_EQ(ai->state, S::HIPER_BLOCK);
  EXPECT_EQ(ai->ia_block_chain_frames, 0);
  ai->state_block_ia();
  EXPECT_EQ(ai->state, S::HIPER_BLOCK) << "left in its window";
  EXPECT_EQ(ai->ia_block_chain_frames, 1);
}

TEST_F(CpuAiTest, OneBlockStepWithoutACloseePuncherResetsTheChain) {
  apart(60);
  ai->change_state_ia(A::BLOCK);
  human->state = S::PUNCH;
  for (int step = 0; step < 20; ++step) ai->state_block_ia();
  ASSERT_EQ(ai->ia_block_chain_frames, 20);
  human->x = ai->x - 71;  // out of reach
  ai->state_block_ia();
  EXPECT_EQ(ai->ia_block_chain_frames, 0);
  EXPECT_EQ(ai->state_ia, A::FREE);
}

// A landing punch in the hyper block's window starts the counter, a special: the AI's block must
// not pull the fighter back into BLOCK, which left the puncher held for good.
TEST_F(CpuAiTest, TheHyperBlockCounterIsNotCutShortByTheBlock) {
  ai->change_state_ia(A::BLOCK);
  ai->changeState(S::SPECIAL);
  ai->timeline_running = true;
  ai->state_block_ia();
  EXPECT_EQ(ai->state, S::SPECIAL);
  EXPECT_EQ(ai->state_ia, A::NONE);
}

TEST_F(CpuAiTest, BlockingFightersThatAreHurtDropTheirBlock) {
  apart(60);
  ai->changeState(S::BLOCK);
  ASSERT_EQ(ai->state_ia, A::BLOCK);
  ai->heridaLeve(10, 0);
  EXPECT_EQ(ai->state_ia, A::NONE);
  engine.step();
  EXPECT_NE(ai->state, S::BLOCK) << "the knock-back goes on";
}

TEST_F(CpuAiTest, TheEvadeAndTheDodgeFlyAcrossTheEnemysLineAndWaitOutTheirCooldown) {
  apart(200);  // the enemy due left: the way from it to the fighter is 0 degrees
  for (int trial = 0; trial < 20; ++trial) {
    ai->ia_evade_cooldown = 0;
    ai->state_ia = A::NONE;
    ai->evadeAttack();
    EXPECT_TRUE(ai->ia_evading);
    EXPECT_EQ(ai->state_ia, A::EVADING);
    EXPECT_GE(ai->ia_evade_cooldown, 25);
    EXPECT_LE(ai->ia_evade_cooldown, 45);
    EXPECT_EQ(ai->alarm[PlayerBase::kAlarmCpu], ai->ia_evade_cooldown);
    EXPECT_NEAR(ai->hspeed(), 0, 1e-9);
    EXPECT_TRUE(std::abs(ai->vspeed() - (-18)) < 1e-9 || std::abs(ai->vspeed() - 10) < 1e-9) << ai->vspeed();
  }
  for (int trial = 0; trial < 20; ++trial) {
    ai->ia_evade_cooldown = 0;
    ai->state_ia = A::NONE;
    ai->dodgeEnemyDash();
    EXPECT_GE(ai->ia_evade_cooldown, 20);
    EXPECT_LE(ai->ia_evade_cooldown, 35);
    EXPECT_NEAR(ai->speed(), 16, 1e-9);
    EXPECT_NEAR(std::abs(platform::angle_difference(ai->direction(), 0)), 80, 1e-6);
  }
  const int cooldown = ai->ia_evade_cooldown;
  ai->setSpeed(0);
  ai->dodgeEnemyDash();
  EXPECT_EQ(ai->ia_evade_cooldown, cooldown) << "no dodge while the cooldown runs";
  EXPECT_EQ(ai->speed(), 0);
}

TEST_F(CpuAiTest, AChargeStopsOnceTheEnemyComesWithin120Pixels) {
  const struct {
    double dist;
    bool stops;
  } cases[] = {{110, true}, {119, true}, {200, false}};
  for (const auto& c : cases) {
    ai->toNormalstate();
    ai->ki = 10;
    ai->tech_level = 2;
    ai->changeState(S::CARGA);
    ASSERT_EQ(ai->state_ia, A::CHARGING);
    apart(c.dist);
    human->changeState(S::LIBRE);  // neither dashing nor attacking
    engine.step();
    EXPECT_EQ(ai->state != S::CARGA, c.stops) << c.dist;
  }
}

TEST_F(CpuAiTest, ARetreatFliesAwayAndEndsBeyond250Pixels) {
  apart(150);
  human->changeState(S::LIBRE);
  ai->change_state_ia(A::AWAY_FROM_PLAYER);
  double dist_at_end = 0;
  for (int i = 0; i < 60 && ai->state_ia == A::AWAY_FROM_PLAYER; ++i) {
    engine.step();
    dist_at_end = platform::point_distance(ai->x, ai->y, human->x, human->y);
  }
  EXPECT_NE(ai->state_ia, A::AWAY_FROM_PLAYER);
  EXPECT_GT(dist_at_end, 250);
  EXPECT_LT(dist_at_end, 275);
  EXPECT_EQ(loggedCount("[IA] AWAY_FROM_PLAYER → FREE"), 1);
}

// Backed into the room's right wall 100 px from its enemy, a retreat could never get beyond 250 px.
TEST_F(CpuAiTest, ARetreatIntoTheWallEndsOnceTheFighterStopsMoving) {
  ai->x = engine.roomWidth() - 32;
  apart(100);
  human->changeState(S::LIBRE);
  ai->change_state_ia(A::AWAY_FROM_PLAYER);
  for (int i = 0; i < 60 && ai->state_ia == A::AWAY_FROM_PLAYER; ++i) engine.step();
  EXPECT_NE(ai->state_ia, A::AWAY_FROM_PLAYER);
  EXPECT_LT(platform::point_distance(ai->x, ai->y, human->x, human->y), 250);
}

TEST_F(CpuAiTest, TheEnemySeesAndAimsItsDashByItsSpriteAngle) {
  // Enemy left of the fighter facing right (sprite angle 0): seen. To the right facing left, its
  // sprite angle is its aim + 180, about 180 off the way to the fighter: not seen.
  const struct {
    double enemy_x, sprite_angle;
    bool seen;
  } cases[] = {{400, 0, true}, {400, 24, true}, {400, 30, false}, {800, 0, false}, {800, 180, true}};
  for (const auto& c : cases) {
    human->x = c.enemy_x;
    human->y = ai->y;
    human->image_angle = c.sprite_angle;
    EXPECT_EQ(ai->isInsideEnemyVision(), c.seen) << c.enemy_x << " " << c.sprite_angle;
    human->state = S::CHASING_DASH;
    EXPECT_EQ(ai->isEnemyDashingToMe(), std::abs(c.sprite_angle - (c.enemy_x < ai->x ? 0 : 180)) < 50);
  }
  human->state = S::VOLANDO;
  EXPECT_FALSE(ai->isEnemyDashingToMe());
}

TEST_F(CpuAiTest, TheThreatScanFindsNothingWithoutProjectilesAndTimesBeamsByTheirLength) {
  EXPECT_FALSE(ai->getIncomingProjectileThreat().found);
  auto* beam = engine.world().create<platform::Instance>(0, 0);
  double tip_distance = 290;
  registerBeamKind([&](platform::World&, double, double) -> std::optional<ProjectileView> {
    ProjectileView v;
    v.id = beam->id();
    v.objetivo = ai->id();
    v.active = true;
    v.x = ai->x - tip_distance;
    v.y = ai->y;
    v.kiSpeed = 145;
    return v;
  });
  ProjectileThreat t = ai->getIncomingProjectileThreat();
  ASSERT_TRUE(t.found);
  EXPECT_EQ(t.type, "special");
  EXPECT_NEAR(t.time_to_impact, 2, 1e-9);
  tip_distance = 310;
  EXPECT_FALSE(ai->getIncomingProjectileThreat().found);
}

TEST_F(CpuAiTest, AFastSmallBlastIsOnlyEverBlockedAndTheAisOwnHidesTheEnemys) {
  auto* blast = engine.world().create<platform::Instance>(0, 0);
  int target = ai->id();
  registerSmallKiKind([&](platform::World&, double, double) -> std::optional<ProjectileView> {
    ProjectileView v;
    v.id = blast->id();
    v.objetivo = target;
    v.active = true;
    v.x = ai->x - 290;
    v.y = ai->y;
    v.speed = 30;
    v.direction = 0;
    return v;
  });
  ProjectileThreat t = ai->getIncomingProjectileThreat();
  ASSERT_TRUE(t.found);
  EXPECT_LE(t.time_to_impact, 10);
  int evades = 0, blocks = 0;
  for (int trial = 0; trial < 200; ++trial) {
    ai->toNormalstate();
    ai->state_ia = A::NONE;
    ai->ia_evade_cooldown = 0;
    if (ai->reactToIncomingProjectile()) (ai->state_ia == A::EVADING ? evades : blocks)++;
  }
  EXPECT_EQ(evades, 0);
  EXPECT_GT(blocks, 80) << "normal blocks 55 % of them";
  target = human->id();  // the nearest blast is the fighter's own
  ai->toNormalstate();
  EXPECT_FALSE(ai->getIncomingProjectileThreat().found);
}

TEST_F(CpuAiTest, ASideStepFromNearTheBottomAimsNoLowerThan150PixelsAboveIt) {
  ai->y = engine.roomHeight() - 60;
  for (int trial = 0; trial < 10; ++trial) {
    ai->image_angle = 0;
    ai->moveToPointAtRightAngle(130);
    EXPECT_TRUE(ai->ia_has_move_target);
    EXPECT_LE(ai->ia_move_target_y, engine.roomHeight() - 150);
    EXPECT_EQ(ai->state_ia, A::MOVING_TO_POINT);
  }
}

// The arena holds every box inside the room and above the floor (its top at y 1540 here), so a
// point under the floor, above the ceiling or past a wall was never come within 15 px of, and the
// computer pressed toward it for good. It aims where its whole box can stand, and gets there.
TEST_F(CpuAiTest, AFlightToAPointAimsWhereTheWholeBoxCanStandAndArrives) {
  ai->ki = 0;  // no boost
  struct Case {
    const char* where;
    double x, y;
  };
  const Case cases[] = {{"under the floor", 900, 1700}, {"above the ceiling", 900, -300},
                        {"past the left wall", -400, 1200}, {"past the right wall", 4400, 1200}};
  for (const Case& c : cases) {
    ai->changeState(S::VOLANDO);
    ai->alarm.fill(-1);  // no decision of the last case pending
    ai->x = 900;
    ai->y = 1200;
    human->x = 200;  // out of the way
    const platform::BBox box = ai->bbox();
    const platform::BBox arena = ai->arenaBounds();
    ai->moveToPoint(c.x, c.y);
    EXPECT_GE(ai->ia_move_target_x - (ai->x - box.left), arena.left) << c.where;
    EXPECT_LE(ai->ia_move_target_x + (box.right - ai->x), arena.right) << c.where;
    EXPECT_GE(ai->ia_move_target_y - (ai->y - box.top), arena.top) << c.where;
    EXPECT_LE(ai->ia_move_target_y + (box.bottom - ai->y), 1540) << c.where;
    if (c.y > 1540) {
      EXPECT_DOUBLE_EQ(ai->ia_move_target_y + (box.bottom - ai->y), 1540) << "on the floor";
    }
    const double tx = ai->ia_move_target_x, ty = ai->ia_move_target_y;
    int frames = 0;
    while (ai->state_ia == A::MOVING_TO_POINT && frames < 400) {
      steps(1);
      ++frames;
    }
    EXPECT_LT(frames, 400) << c.where;
    EXPECT_LE(platform::point_distance(ai->x, ai->y, tx, ty), 15 + 8) << c.where << ": reached, not given up";
  }
}

// A flight that cannot get on (held here where it is) has an end too: given up after twice the
// frames it takes at the movement speed and 30 more, after which the computer decides again.
TEST_F(CpuAiTest, AFlightThatCannotGetOnIsGivenUpAndTheComputerDecidesAgain) {
  ai->ki = 0;
  ai->x = 900;
  ai->y = 1200;
  human->x = 200;
  const int decisions = ai->ia_decisions;
  ai->moveToPoint(1100, 1200);
  const int limit = static_cast<int>(std::ceil(2 * 200 / ai->movementSpeed())) + 30;
  int frames = 0;
  while (ai->state_ia == A::MOVING_TO_POINT && frames < 1000) {
    ai->x = 900;
    ai->y = 1200;
    steps(1);
    ++frames;
  }
  EXPECT_GE(frames, limit) << "not before its time";
  EXPECT_LE(frames, limit + 1);
  EXPECT_GT(ai->ia_decisions, decisions);
}

TEST_F(CpuAiTest, AMoveThatNeverLeftFlightStillLeadsToTheNextDecision) {
  // The fixture's computer plays normal, which decides again 13 frames on.
  for (int code : {A::SPECIAL_ATTACK, A::SHOOTING_SMALL_KI}) {
    ai->alarm[PlayerBase::kAlarmCpu] = -1;
    ai->state_ia = code;
    apart(400);
    engine.step();
    EXPECT_EQ(ai->alarm[PlayerBase::kAlarmCpu], 12) << code << ": due after the delay, one frame of it run";
  }
}

TEST_F(CpuAiTest, EachDifficultyDecidesAgainAfterItsOwnDelay) {
  // Easy waits 20 frames between decisions, normal 13, hard 4.
  const int delays[] = {20, 13, 4};
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    ai->dificult = difficulty;
    ai->alarm[PlayerBase::kAlarmCpu] = -1;
    ai->state_ia = A::SHOOTING_SMALL_KI;
    apart(400);
    engine.step();
    EXPECT_EQ(ai->alarm[PlayerBase::kAlarmCpu], delays[difficulty] - 1) << difficulty;
  }
}

TEST_F(CpuAiTest, OnlyTheEasyComputerNeverBlocksAPunchAtArmsReach) {
  // Against a punch 50 pixels off: easy blocks none, normal a quarter, hard 60 %.
  human->state = S::PUNCH;
  apart(50);
  int blocks[3] = {0, 0, 0};
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    ai->dificult = difficulty;
    for (int trial = 0; trial < 400; ++trial) {
      ai->state_ia = A::NONE;
      ai->ia_pp_cooldown = 1;  // no ping-pong answer to mix in
      if (ai->runReactionChecks() && ai->state_ia == A::BLOCK) ++blocks[difficulty];
    }
  }
  EXPECT_EQ(blocks[0], 0);
  EXPECT_GT(blocks[1], 60);
  EXPECT_LT(blocks[1], 140);
  EXPECT_GT(blocks[2], 200);
  EXPECT_LT(blocks[2], 280);
}

TEST_F(CpuAiTest, TheAiStateNamesAreItsDebugText) {
  EXPECT_STREQ(aiStateName(A::NONE), "NONE");
  EXPECT_STREQ(aiStateName(A::SHOOTING_SMALL_KI), "SHOOTING_SMALL_KI");
  EXPECT_STREQ(aiStateName(A::INTERRUPTING), "INTERRUPTING");
  EXPECT_STREQ(aiStateName(14), "UNKNOWN");
  EXPECT_STREQ(aiStateName(-1), "UNKNOWN");
}

}  // namespace
