// Close punches land: the mask of a punch sits 0.6 of the punch sprite's width ahead, and the
// lunge stops the puncher within 20 px of its target, so the sprites' widths and boxes decide
// whether a blow at a target within reach connects. Single punches from 80 px down to 20 and from
// point blank, a whole string at an adjacent target, the computer's own string from its punching
// range, and the small blast, which leaves half its pose's width ahead, at a target close by.
#include <gtest/gtest.h>

#include "content/art_generator.h"
#include "game/fighter_art.h"
#include "melee_fixture.h"

namespace {

using testing_combat::MeleeTest;
using namespace combat;
namespace S = FighterState;

constexpr int kZ = 90;

class PunchReachTest : public MeleeTest {
 protected:
  // The fighters wear their generated art, whose sizes and boxes are what this is about.
  PunchReachTest() { game::registerFighterArt(content::artGenerator(engine), shell::global().character); }

  // The human at x 400 and its target `distance` px to one side, both in flight, still.
  void placeTarget(double distance, int side) {
    for (PlayerBase* f : {human, cpu}) {
      f->changeState(S::VOLANDO);
      f->setSpeed(0);
      f->alarm.fill(-1);
      f->canPunch = true;
      f->y = 800;
    }
    human->x = 400;
    cpu->x = human->x + side * distance;
    human->faceToEnemy();
    cpu->faceToEnemy();
    combo().combo_list.clear();
    combo().alarm.fill(-1);
    cpu->hp = cpu->max_hp = 1000;
  }
};

TEST_F(PunchReachTest, ASinglePunchLandsOnATargetFrom80PixelsDownTo20OnEitherSide) {
  const double damage = human->stats.attack;  // no buffs
  for (int side : {1, -1}) {
    for (double distance : {80.0, 60.0, 40.0, 20.0}) {
      placeTarget(distance, side);
      tap(kZ);
      ASSERT_EQ(human->state, S::PUNCH) << distance;
      steps(20);
      EXPECT_DOUBLE_EQ(cpu->hp, 1000 - damage) << "a target " << distance << " px to the " << (side > 0 ? "right" : "left");
    }
  }
}

// Fighters do not push apart, so one flown into its target stands on it: the fist sets out inside
// the target's box and must land there too. A lunge from 85 px falls short (the fist's reach, 0.6
// of a 53 px sprite and a 4 px radius, ends 52 px ahead of the 20 px the lunge closes), and a
// blocker takes nothing from any distance.
TEST_F(PunchReachTest, APunchLandsFromPointBlankOutToItsReachButNotBeyondNorThroughABlock) {
  const double damage = human->stats.attack;
  struct Case {
    double distance;
    bool lands;
  };
  const Case cases[] = {{0, true}, {3, true}, {7, true}, {10, true}, {12, true}, {16, true},
                        {50, true}, {80, true}, {85, false}, {90, false}, {120, false}};
  for (int side : {1, -1}) {
    for (const Case& c : cases) {
      placeTarget(c.distance, side);
      tap(kZ);
      ASSERT_EQ(human->state, S::PUNCH) << c.distance;
      steps(20);
      EXPECT_DOUBLE_EQ(cpu->hp, c.lands ? 1000 - damage : 1000)
          << "a target " << c.distance << " px to the " << (side > 0 ? "right" : "left");
    }
    for (double distance : {0.0, 7.0, 30.0}) {
      placeTarget(distance, side);
      cpu->changeState(S::BLOCK);
      tap(kZ);
      steps(20);
      EXPECT_DOUBLE_EQ(cpu->hp, 1000) << "a blocker " << distance << " px to the " << (side > 0 ? "right" : "left");
    }
  }
}

// A target that slips past the puncher at point blank before the moment of impact is still the
// one the blow is steered at: the fist follows it to the other side.
TEST_F(PunchReachTest, APunchFollowsATargetThatSlipsPastAtPointBlank) {
  for (int side : {1, -1}) {
    placeTarget(4, side);
    tap(kZ);
    ASSERT_EQ(human->state, S::PUNCH);
    cpu->x = human->x - side * 20;  // now wholly on the other side
    steps(20);
    EXPECT_DOUBLE_EQ(cpu->hp, 1000 - human->stats.attack) << "slipped past to the " << (side > 0 ? "left" : "right");
  }
}

// The keys of tests/data/scripts/melee_run.script: a release every 11 frames.
TEST_F(PunchReachTest, AWholeStringAtAnAdjacentTargetLandsAllEightBlows) {
  for (int side : {1, -1}) {
    placeTarget(30, side);
    int landed = 0;
    for (int k = 0; k < 8; ++k) {
      const double before = cpu->hp;
      tap(kZ);
      steps(9);
      landed += cpu->hp < before;
    }
    EXPECT_EQ(landed, 8) << "the target on the " << (side > 0 ? "right" : "left");
    EXPECT_DOUBLE_EQ(cpu->hp, 1000 - 8 * human->stats.attack);
  }
}

// The computer throws its string from 30 px or less (its punching rule) and always goes on to a
// second punch: both meet the human standing there.
TEST_F(PunchReachTest, TheComputersPunchesFromItsPunchingRangeLand) {
  auto* manager = engine.world().create<combo_manager_cpu>(cpu->x, cpu->y);
  manager->delegate = cpu->id();
  cpu->_combo_manager = manager->id();
  for (double distance : {30.0, 20.0}) {
    placeTarget(distance, 1);
    manager->combo_list.clear();
    manager->alarm.fill(-1);
    human->hp = human->max_hp = 1000;
    for (int k = 0; k < 2; ++k) {
      manager->add_combo_to_list("P");  // what its blow choice appends for the first two
      ASSERT_EQ(cpu->state, S::PUNCH) << distance;
      stepsUntil([&] { return cpu->state == S::VOLANDO; });
    }
    steps(2);
    EXPECT_DOUBLE_EQ(human->hp, 1000 - 2 * cpu->stats.attack) << "from " << distance << " px";
  }
}

// The blast leaves from the ball in the hand, so a target in punching range, even one the fighter
// has flown into, is in its way.
TEST_F(PunchReachTest, ASmallBlastHitsATargetInPunchingRange) {
  for (int side : {1, -1}) {
    for (double distance : {20.0, 10.0, 0.0}) {
      placeTarget(distance, side);
      human->ki = 50;
      human->dispararKiPequeno();
      steps(3);
      EXPECT_LT(cpu->hp, 1000) << "a target " << distance << " px to the " << (side > 0 ? "right" : "left");
    }
  }
}

// A blast fired by the key leaves within the fighter's step and the frame's motion carries it 30 px
// on before its first hit test: it must still meet a target it flew over on the way, whether it
// leaves at once (blast mode 1) or at the end of the firing pose (mode 0).
TEST_F(PunchReachTest, ASmallBlastFiredByTheKeyHitsATargetBetweenTheHandAndItsFirstPosition) {
  constexpr int kX = 88;
  for (int mode : {0, 1}) {
    for (double distance : {0.0, 8.0, 16.0, 24.0, 28.0, 32.0}) {
      placeTarget(distance, 1);
      human->ki = 50;
      human->ki_blast_mode = mode;
      tap(kX);
      steps(20);
      EXPECT_LT(cpu->hp, 1000) << "blast mode " << mode << ", a target " << distance << " px ahead";
    }
  }
}

}  // namespace
