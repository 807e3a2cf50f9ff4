// The energies a move fires deal what its data gives them: the damage its beams are set to (the
// bloom finishers' one blow included), its cones with their particle settings (how far and how
// fast their hit area goes), and volleys whose last ball still flies when the move ends.
#include <gtest/gtest.h>

#include <string>

#include "moves/move_loader.h"
#include "moves/move_sweep.h"

namespace {

using moves::SweepVariant;

// A continuous beam of 85 frames that reaches its target as it arms (frame 12) hits then and
// every 7 frames until its last 12 begin: frames 12, 19 ... 68, nine hits of its damage.
constexpr int kBeamHits = 9;

TEST(EnergyDamage, BeamsDealTheDamageTheirMoveSets) {
  struct Case {
    int number;
    double total;
  };
  const Case cases[] = {
      {189, 90},              // the bloom finisher: one blow of the beam's damage
      {375, 90},              // the other bloom finisher
      {423, kBeamHits * 18}, {38, kBeamHits * 8}, {128, kBeamHits * 9},
      {346, kBeamHits * 7},   // set to the beam's own default
      {443, kBeamHits * 10},
      {197, 50},              // a single flash deals its fixed amount whatever its damage says
  };
  moves::MoveSweep sweep;
  for (const Case& c : cases) {
    const moves::SweepResult r = sweep.run(c.number, SweepVariant::Connect);
    EXPECT_DOUBLE_EQ(r.damage, c.total) << c.number;
    EXPECT_TRUE(r.ended) << c.number;
  }
}

// Both cones: widths 10 to 180 over 80 frames, particles of speed 15 living 30 frames, so the hit
// area's base travels 15 px a frame from the cone's point (50 px toward the opponent) up to 450
// px; a target inside is hit every 7 frames. At the usual 200 px apart the base reaches the
// opponent (150 px out) on frame 10: hits on frames 10, 17 ... 80, eleven. At 480 px (430 out) on
// frame 29: 29 ... 78, eight. At 520 px (470 out) it never does.
TEST(EnergyDamage, TheConesReachAsFarAsTheirParticlesAndHitForTheirDamage) {
  struct Case {
    int number;
    double damage;  // a hit: 144 sets 10, 317 keeps the cone's 5
  };
  moves::MoveSweep sweep;
  for (const Case& c : {Case{144, 10}, Case{317, 5}}) {
    struct Reach {
      double distance;
      int hits;
    };
    for (const Reach& at : {Reach{200, 11}, Reach{480, 8}, Reach{520, 0}}) {
      moves::SweepOptions options;
      options.distance = at.distance;
      const moves::SweepResult r = sweep.run(c.number, SweepVariant::Connect, options);
      EXPECT_DOUBLE_EQ(r.damage, at.hits * c.damage) << c.number << " at " << at.distance << " px";
      EXPECT_TRUE(r.ended) << c.number;
    }
  }
}

// Volleys of balls that do not hold the fighter end with the move's return to neutral, which
// takes any ball still in flight: each ball of these reaches the opponent 200 px off first.
TEST(EnergyDamage, EveryBallOfAVolleyLandsBeforeTheMoveEnds) {
  struct Case {
    int number;
    int balls;
    double damage;
  };
  const Case cases[] = {{204, 2, 10}, {65, 4, 10}, {165, 7, 10}, {255, 6, 10},
                        {271, 6, 10}, {280, 6, 10}, {450, 7, 50}};
  moves::MoveSweep sweep;
  for (const Case& c : cases) {
    const moves::SweepResult r = sweep.run(c.number, SweepVariant::Connect);
    EXPECT_DOUBLE_EQ(r.damage, c.balls * c.damage) << c.number;
    EXPECT_TRUE(r.ended) << c.number;
  }
}

// Parked balls that do not return their caster to neutral when they go: the first to land no
// longer ends the move and takes the others with it. 286's eight balls of 50 are sent at where
// the opponent stands, from a square round the fighter: the first knocks it back and away from the
// line of the others, and four of them reach it (the move's end waits for those still closing),
// 200. 267's three balls of 20 all do, 60.
TEST(EnergyDamage, ParkedBallsWithoutAReturnAllFly) {
  struct Case {
    int number;
    double damage;
  };
  moves::MoveSweep sweep;
  for (const Case& c : {Case{286, 4 * 50}, Case{267, 3 * 20}}) {
    const moves::SweepResult r = sweep.run(c.number, SweepVariant::Connect);
    EXPECT_DOUBLE_EQ(r.damage, c.damage) << c.number;
    EXPECT_TRUE(r.ended) << c.number;
    EXPECT_EQ(r.caster_state, "VOLANDO") << c.number;
  }
}

// A cinematic beam lives what its row gives: 272's 40 frames, 392's 80. Fired at an opponent out
// of reach, the beam's end returns the caster to neutral: it is free that many frames after the
// moment that fired it (272's m1 at step 4, 392's m7 at step 28), and three more frames settle it.
TEST(EnergyDamage, ACinematicBeamThatMissesHoldsItsCasterForItsOwnLife) {
  struct Case {
    int number;
    int fired_at, life;
  };
  moves::MoveSweep sweep;
  for (const Case& c : {Case{272, 4, 40}, Case{392, 28, 80}}) {
    const moves::SweepResult r = sweep.run(c.number, SweepVariant::Miss);
    EXPECT_TRUE(r.ended) << c.number;
    EXPECT_EQ(r.caster_state, "VOLANDO") << c.number;
    EXPECT_EQ(r.frames, c.fired_at + c.life + 2) << c.number;
  }
}

// 219 closes its dash combo (a hit of 30) with a fake beam from 45 px toward the enemy, aimed at
// it, living 50 frames: armed on its frame 12, it hits for 15 every 5 frames until its last 12
// begin (frames 12, 17 ... 37), six hits: 30 + 6 x 15.
TEST(EnergyDamage, AFakeBeamAimedAtTheEnemyHitsItForItsLife) {
  moves::MoveSweep sweep;
  const moves::SweepResult r = sweep.run(219, SweepVariant::Connect);
  EXPECT_DOUBLE_EQ(r.damage, 30 + 6 * 15);
  EXPECT_TRUE(r.ended);
}

// The same for every move, read from its data: from its last free ball to its return to neutral
// there are steps enough for that ball to cross the usual 200 px (less the 16 px it starts
// ahead of the fighter).
TEST(EnergyDamage, NoMoveEndsBeforeItsLastBallCanCrossTheUsualDistance) {
  int volleys = 0;
  for (const moves::MoveDef& m : moves::builtInMoves().moves) {
    int ball_step = -1;
    double ball_speed = 0;
    int end_step = -1;
    for (const moves::MomentDef& moment : m.moments)
      for (const moves::Statement& s : moment.statements) {
        if (!s.op || s.subject != moves::SubjectRef::Self) continue;
        const std::string op = s.op->name;
        if (op == "dispararKiSpecial" && s.args.at(4).number == 0) {  // state_change=false
          ball_step = moment.step;
          ball_speed = s.args.at(1).number;
        } else if (op == "toNormalstate" && ball_step >= 0) {
          end_step = moment.step;
        } else if (op == "changeStateToNormalRetarded" && ball_step >= 0) {
          end_step = moment.step + static_cast<int>(s.args.at(0).number);
        }
      }
    if (ball_step < 0 || end_step < 0) continue;
    ++volleys;
    EXPECT_GE((end_step - ball_step) * ball_speed, 200 - 16)
        << m.number << ": the last ball at step " << ball_step << ", the end at " << end_step;
  }
  EXPECT_GT(volleys, 15);
}

}  // namespace
