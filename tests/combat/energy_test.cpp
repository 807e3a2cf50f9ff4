// The energy registry and the big ki ball: list operations, homing, impacts by type, static
// balls, finishing and volley balls, parked balls and the grow-in.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/repeat_energy.h"
#include "energy_fixture.h"
#include "platform/input.h"
#include "platform/mathutil.h"

namespace testing_combat {
namespace {

namespace S = combat::FighterState;
using combat::KiBig;

// With nothing registered, each walk has to fall through. redirectKiBigToEnemy matters most here,
// because a launch with no ball to end it could leave the caster stuck outside VOLANDO.
TEST_F(EnergyTest, ListOperationsOnAnEmptyListDoNothing) {
  human->activeAllEnergys();
  human->pauseAllEnergy();
  human->despauseAllEnergy();
  human->redirectAllKiToEnemy(20);
  human->redirectKiBigToEnemy(*human, false);
  human->destroyEnergy();
  EXPECT_TRUE(human->getEnergy().empty());
  EXPECT_EQ(human->getStatikKi(), platform::noone);
  EXPECT_EQ(human->state, S::VOLANDO);
}

// The registry holds ids, not owning pointers, so a ball that ends by itself leaves its id behind:
// the size is still 2 after gone is destroyed. Each walk must check that an entry still exists
// before it uses it.
TEST_F(EnergyTest, ListWalksSkipEndedEntriesAndEmptyingClearsThem) {
  KiBig* gone = combat::createStaticKi(*human, ballSprite(), 300, 300, 0.1, 1, false);
  KiBig* kept = combat::createStaticKi(*human, ballSprite(), 300, 500, 0.1, 1, false);
  const int kept_id = kept->id();
  gone->destroy();
  ASSERT_EQ(human->getEnergy().size(), 2u);

  human->redirectAllKiToEnemy(12);  // wakes, then steers at the enemy
  EXPECT_TRUE(kept->active);
  EXPECT_DOUBLE_EQ(kept->speed(), 12);
  // Pausing sets the speed to 0, so the ball has to remember the 12 it was flying at for the
  // resume to give it back.
  human->pauseAllEnergy();
  EXPECT_FALSE(kept->active);
  EXPECT_DOUBLE_EQ(kept->speed(), 0);
  human->despauseAllEnergy();
  EXPECT_TRUE(kept->active);
  EXPECT_DOUBLE_EQ(kept->speed(), 12);

  // Emptying does two jobs: it ends the balls that are still alive and drops the stale ids along
  // with them.
  human->destroyEnergy();
  EXPECT_TRUE(human->getEnergy().empty());
  EXPECT_FALSE(alive(kept_id));
}

// A plain EnergyBase in the list shows where the walks differ: activation applies to the base
// type, while steering and speed are for KiBig alone. A redirect that treated each entry as a ball
// would go wrong on this one.
TEST_F(EnergyTest, RedirectsLeaveEntriesThatAreNotBallsAlone) {
  auto* other = engine.world().create<combat::EnergyBase>(100, 100);
  other->active = false;
  human->saveEnergy(other->id());
  KiBig* ball = combat::createStaticKi(*human, ballSprite(), 300, 500, 0.1, 1, false);
  human->redirectKiBigToEnemy(*human, false);
  human->redirectAllKiToEnemy(10);
  EXPECT_TRUE(other->active);  // activation reaches every kind
  EXPECT_DOUBLE_EQ(other->speed(), 0);
  EXPECT_DOUBLE_EQ(ball->speed(), 10);
}

TEST_F(EnergyTest, HomingTurnsTheShorterWayAtOneDegreeAFrame) {
  struct Case {
    double from, to;
    int frames;
    double turn;  // sign of each frame's turn
  };
  // The turn follows the signed difference between the bearings. From 350 to 10 it is +20, so 20
  // frames upward; from 10 to 200 it is +190, which is shorter as -170; from 90 to 270 both ways
  // are 180 and the tie goes to the negative side.
  const Case cases[] = {{350, 10, 20, +1}, {10, 200, 170, -1}, {90, 270, 180, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    auto* ball = engine.world().create<KiBig>(1000, 800);
    ball->objetivo = cpu->id();
    // The frame counts hold only while the bearing to the target stays fixed, so the ball must
    // turn on the spot at 1000, 800 and not travel.
    ball->active = false;
    ball->setHomingKi(20);  // the rate is kept, the turn stays 1 degree
    // The qualified call picks the base class's setter, so the starting angle is written directly
    // whatever KiBig does with a direction of its own.
    ball->Instance::setDirection(c.from);
    cpu->x = 1000 + platform::lengthdir_x(600, c.to);
    cpu->y = 800 + platform::lengthdir_y(600, c.to);
    int frames = 0;
    // The cap of 400 lies well above the longest case of 180 frames, so a ball that never settles
    // fails the count below instead of looping forever.
    while (std::abs(platform::angle_difference(c.to, ball->direction())) > 1e-6 && frames < 400) {
      const double before = ball->direction();
      steps(1);
      ++frames;
      const double turned = platform::angle_difference(ball->direction(), before);
      ASSERT_NEAR(std::abs(turned), 1, 1e-6);
      // The product is positive only when the frame's turn has the expected sign, so one step the
      // wrong way fails even if the total comes out right.
      ASSERT_GT(turned * c.turn, 0);
    }
    EXPECT_EQ(frames, c.frames);
    ball->destroy();
  }
}

// The sign of the speed carries the side, not the direction: a heavy hit keeps direction 350 and
// uses 18 for a target on the ball's right and -18 for one on its left. Code that reads only the
// direction would get the left case backwards.
TEST_F(EnergyTest, StraightImpactsKnockTheTargetAwayFromTheBallByType) {
  struct Case {
    int power;
    bool target_right;
    int state;
    double speed, direction;
    int stun;
  };
  // The last row shows that a power of 0 has the same outcome as HEAVY.
  const Case cases[] = {
      {combat::KiImpact::HEAVY, true, S::HIPERDAMAGED, 18, 350, 40},
      {combat::KiImpact::HEAVY, false, S::HIPERDAMAGED, -18, 350, 40},
      {combat::KiImpact::LIGHT, true, S::HURT, 5, 0, 25},
      {combat::KiImpact::SWORD, false, S::HURT, -5, 0, 10},
      {0, true, S::HIPERDAMAGED, 18, 350, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("power " + std::to_string(c.power) + (c.target_right ? " right" : " left"));
    // The previous case left the target stunned, so it goes back to flight first and each row
    // starts from the same state.
    cpu->changeState(S::VOLANDO);
    auto* ball = engine.world().create<KiBig>(cpu->x + (c.target_right ? -50 : 50), cpu->y);
    ball->usuario = human->id();
    ball->objetivo = cpu->id();
    ball->powerImpact = c.power;
    // The impact is called directly, without a step, so speed and alarm are read exactly as set,
    // before movement or the countdown can change them.
    ball->effectOnImpact(*cpu);
    EXPECT_EQ(cpu->state, c.state);
    EXPECT_DOUBLE_EQ(cpu->speed(), c.speed);
    EXPECT_DOUBLE_EQ(cpu->direction(), c.direction);
    EXPECT_EQ(cpu->alarm[combat::PlayerBase::kAlarmNormal], c.stun);
    ball->destroy();
  }
}

TEST_F(EnergyTest, AStraightHitDestroysTheBallAndStillLandsInFull) {
  KiBig* ball = combat::dispararKiSpecial(*human, ballSprite(), 0);
  ball->setDamage(70);
  // The id is taken while the ball exists. After the hit the pointer must not be used, and the id
  // is the way to ask whether the ball is still there.
  const int id = ball->id();
  EXPECT_EQ(human->state, S::SPECIAL_LAUNCHING_BIG_KI);
  ball->x = cpu->x;
  ball->y = cpu->y;
  steps(1);
  EXPECT_FALSE(alive(id));
  EXPECT_DOUBLE_EQ(cpu->hp, 1000 - 70);
  EXPECT_EQ(cpu->state, S::HIPERDAMAGED);
  EXPECT_EQ(human->state, S::VOLANDO);  // the finishing ball took its caster back
  EXPECT_EQ(human->getTotalDamage(), 70);
}

TEST_F(EnergyTest, ABallPassesThroughATargetThatIsDownOrNotVulnerable) {
  // Two separate conditions let a ball through. The second round puts the target back to VOLANDO,
  // so only the vulnerable flag can be what stops the hit there.
  for (const bool defeat : {true, false}) {
    if (defeat) {
      cpu->changeState(S::DEFEAT);
    } else {
      cpu->changeState(S::VOLANDO);
      cpu->vulnerable = false;
    }
    KiBig* ball = combat::dispararKiSpecial(*human, ballSprite(), 0, false, 2, false);
    ball->x = cpu->x;
    ball->y = cpu->y;
    const int id = ball->id();
    // Two steps in full contact give the collision more than one chance to land, and the ball must
    // survive both.
    steps(2);
    ASSERT_TRUE(alive(id));
    EXPECT_DOUBLE_EQ(cpu->hp, 1000);
    ball->destroy();
  }
}

// Eight hits four frames apart span 28 frames and take 8 * 3 = 24 points, leaving 976. The ball
// ends with its eighth hit, so the damage has to be dealt as well as the ball destroyed on that
// frame.
TEST_F(EnergyTest, AStaticBallHitsEveryFourFramesAndItsEighthHitStillDeals) {
  KiBig* ball = combat::dispararKiSpecial(*human, ballSprite(), 0, true, 0, true, 30);
  ball->setStaticKi();
  ball->setDamage(3);
  const int id = ball->id();
  cpu->x = ball->x;
  cpu->y = ball->y;
  std::vector<int> hit_frames;
  double hp = cpu->hp;
  // The alive check runs before the body, so the ball pointer is not read again once the ball has
  // ended.
  for (int frame = 1; frame <= 50 && alive(id); ++frame) {
    cpu->x = ball->x;  // the target stays in contact
    cpu->y = ball->y;
    steps(1);
    if (cpu->hp < hp) hit_frames.push_back(frame);
    hp = cpu->hp;
  }
  ASSERT_EQ(hit_frames.size(), 8u);
  for (size_t k = 1; k < hit_frames.size(); ++k) EXPECT_EQ(hit_frames[k] - hit_frames[k - 1], 4);
  EXPECT_DOUBLE_EQ(cpu->hp, 1000 - 8 * 3);
  EXPECT_FALSE(alive(id));
  EXPECT_LT(hit_frames.back(), 50);
  EXPECT_EQ(human->state, S::VOLANDO);
}

TEST_F(EnergyTest, TwoFinishingBallsEndTogetherWithTheFirst) {
  KiBig* first = combat::dispararKiSpecial(*human, ballSprite(), 0);
  KiBig* second = combat::dispararKiSpecial(*human, ballSprite(), 0);
  const int second_id = second->id();
  ASSERT_EQ(human->state, S::SPECIAL_LAUNCHING_BIG_KI);
  // No step is run: the caster's return to VOLANDO, the emptying of its list and the end of the
  // second ball all happen inside this one call.
  first->destroy();
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_FALSE(alive(second_id));  // leaving state 50 emptied the list
  EXPECT_TRUE(human->getEnergy().empty());
}

TEST_F(EnergyTest, AVolleyBallOutlivesTheMoveUntilTheNextEmptying) {
  KiBig* ball = combat::dispararKiSpecial(*human, ballSprite(), 0, false, 1, false);
  const int id = ball->id();
  ball->x = 100;  // away from everyone
  EXPECT_EQ(human->state, S::VOLANDO);
  // Going to neutral from VOLANDO must not empty the list. Entering a special state, as below,
  // does, and that is what finally ends the ball.
  human->toNormalstate();
  steps(3);
  EXPECT_TRUE(alive(id));
  EXPECT_EQ(human->getEnergy().size(), 1u);
  human->changeState(S::SPECIAL_KI_WITH_TML);
  EXPECT_FALSE(alive(id));
}

TEST_F(EnergyTest, AVolleyOfFiveFiresSixBallsWhileTheKeyIsHeld) {
  human->ki = 0;  // the ki key's own blast stays out of the way
  cpu->x = 3000;
  auto* volley = engine.world().create<combat::RepeatEnergyManager>(human->x, human->y);
  volley->initWithData(*human, ballSprite(), 5, 15, 25, "snd_kiShot");
  ASSERT_EQ(human->state, S::REPEAT_ENERGY);
  steps(5);
  EXPECT_TRUE(human->getEnergy().empty());  // waits for the key without limit
  // The key is pressed once and not released, so it counts as held for the whole loop.
  engine.input().keyEvent(combat::RepeatEnergyManager::kKeyX, true);
  std::vector<int> shots;
  for (int frame = 1; frame <= 120; ++frame) {
    const size_t before = human->getEnergy().size();
    steps(1);
    // A shot is recognised by the list growing during the step, so the frame numbers do not depend
    // on where the balls fly.
    if (human->getEnergy().size() > before) shots.push_back(frame);
  }
  // A count of 5 gives one shot at once and five repeats: frames 1, 16, 31, 46, 61 and 76. The
  // caster is back in flight around frame 86, well inside the 120 frames run.
  ASSERT_EQ(shots.size(), 6u);
  EXPECT_EQ(shots.front(), 1);
  for (size_t k = 1; k < shots.size(); ++k) EXPECT_EQ(shots[k] - shots[k - 1], 15);
  EXPECT_EQ(human->state, S::VOLANDO);  // 10 frames after the last shot
  EXPECT_EQ(engine.world().count<combat::RepeatEnergyManager>(), 0);
}

TEST_F(EnergyTest, TheComputersVolleyKeepsItsOwnCadence) {
  cpu->ki = 0;
  human->x = 3000;
  auto* volley = engine.world().create<combat::RepeatEnergyManager>(cpu->x, cpu->y);
  volley->initWithData(*cpu, ballSprite(), 5, 15, 25, "snd_kiShot");
  // No key event is sent, so the computer's volley must start and continue without one. At 15
  // frames between shots, six balls fit comfortably into 120 frames.
  steps(120);
  EXPECT_EQ(cpu->getEnergy().size(), 6u);
  EXPECT_EQ(cpu->state, S::VOLANDO);
}

TEST_F(EnergyTest, LeavingTheVolleyStateEndsTheVolleyButNotItsBalls) {
  human->ki = 0;
  auto* volley = engine.world().create<combat::RepeatEnergyManager>(human->x, human->y);
  const int volley_id = volley->id();
  volley->initWithData(*human, ballSprite(), 5, 15, 25, "snd_kiShot");
  engine.input().keyEvent(combat::RepeatEnergyManager::kKeyX, true);
  steps(1);
  ASSERT_EQ(human->getEnergy().size(), 1u);
  const int ball = human->getEnergy().front();
  // The light wound takes the caster out of REPEAT_ENERGY, and the volley must end within this
  // call, since no step follows before the checks. The ball already fired is not tied to that
  // state and stays.
  human->heridaLeve(0, 0);
  EXPECT_FALSE(alive(volley_id));
  EXPECT_TRUE(alive(ball));
}

TEST_F(EnergyTest, AParkedBigBallWaitsForItsLaunch) {
  human->changeState(S::SPECIAL);
  human->timeline_running = true;
  KiBig* ball = combat::crearKiGrande(*human, ballSprite(), 0.5, 2, false);
  EXPECT_EQ(human->state, S::SPECIAL);
  EXPECT_TRUE(human->timeline_running);
  EXPECT_FALSE(ball->active);
  EXPECT_EQ(human->state_special_ki.ki, ball->id());
  // A parked ball is reached through state_special_ki.ki, not through the energy list, so walks
  // over the list do not see it until it is launched.
  EXPECT_TRUE(human->getEnergy().empty());
  steps(3);
  EXPECT_DOUBLE_EQ(ball->speed(), 0);
  EXPECT_NEAR(ball->image_xscale, 0.53, 1e-9);  // grows 0.01 a frame toward 2
  // The launch does what creation held back: it moves the caster to the launching state, stops its
  // timeline, wakes the ball and gives it its speed.
  ball->irAEnemigo(*human, 15);
  EXPECT_EQ(human->state, S::SPECIAL_LAUNCHING_BIG_KI);
  EXPECT_FALSE(human->timeline_running);
  EXPECT_TRUE(ball->active);
  EXPECT_DOUBLE_EQ(ball->speed(), 15);
}

TEST_F(EnergyTest, ScalesOfStaticBallsAndTheGrowIn) {
  KiBig* full = combat::createStaticKi(*human, ballSprite(), 200, 200, 0.1, 1);
  KiBig* half = combat::createStaticKi(*human, ballSprite(), 200, 400, 0.1, 0.5);
  KiBig* fired = combat::dispararKiSpecial(*human, ballSprite(), 0, false, 2, false);
  KiBig* big = combat::dispararKiSpecial(*human, ballSprite(), 0, false, 2, false);
  // Setting a scale also ends the grow-in; otherwise the ball would not stay at 3 through the
  // steps below.
  big->setScale(3);
  EXPECT_DOUBLE_EQ(full->image_xscale, 1);
  EXPECT_DOUBLE_EQ(half->image_xscale, 0.5);
  EXPECT_DOUBLE_EQ(fired->image_xscale, 0);
  steps(1);
  EXPECT_DOUBLE_EQ(full->image_xscale, 1);
  EXPECT_DOUBLE_EQ(half->image_xscale, 0.6);
  EXPECT_DOUBLE_EQ(fired->image_xscale, 0.1);
  EXPECT_DOUBLE_EQ(big->image_xscale, 3);
  steps(9);
  EXPECT_DOUBLE_EQ(fired->image_xscale, 1);
  // In doubles, five additions of 0.1 to 0.5 end just under 1, so a check against 1 lets a sixth
  // through and the scale stops at 1.1.
  EXPECT_NEAR(half->image_xscale, 1.1, 1e-9);  // the last step may pass the limit
  steps(5);
  EXPECT_DOUBLE_EQ(fired->image_xscale, 1);
  EXPECT_DOUBLE_EQ(big->image_xscale, 3);
}

TEST_F(EnergyTest, ABallisticBallExplodesOnTheFloor) {
  KiBig* ball = combat::dispararKiSpecial(*human, ballSprite(), 0, false, 2, false);
  ball->setProyectileType(10, 0, 0.5);
  ball->rotate(9);
  ball->x = 2000;  // no one below
  const int id = ball->id();
  // Gives the frame on which the ball ended, or -1 if it was still flying after 200, so the check
  // below also fails for a ball that never lands.
  const int frames = [&] {
    for (int n = 1; n <= 200; ++n) {
      steps(1);
      if (!alive(id)) return n;
    }
    return -1;
  }();
  EXPECT_GT(frames, 0);
}

TEST_F(EnergyTest, ACastersFreezeHoldsItsBallsAndItsResumeWakesThem) {
  KiBig* parked = combat::createStaticKi(*human, ballSprite(), 200, 200);
  KiBig* flying = combat::dispararKiSpecial(*human, ballSprite(), 12, false, 2, false);
  human->pause();
  EXPECT_FALSE(flying->active);
  EXPECT_DOUBLE_EQ(flying->speed(), 0);
  human->despause();
  EXPECT_TRUE(flying->active);
  EXPECT_DOUBLE_EQ(flying->speed(), 12);
  EXPECT_TRUE(parked->active);  // a despause always wakes, a parked ball too
}

// A knock-out pauses the winner; a ball it fires in that same frame was never stopped and must
// fly on at the despause, or it hangs and holds its caster in the launching state for good.
TEST_F(EnergyTest, ABallFiredDuringItsCastersFreezeKeepsFlyingAtTheResume) {
  human->pause();
  KiBig* late = combat::dispararKiSpecial(*human, ballSprite(), 15, false, 2, false);
  // The late ball was not stopped, so it has no speed put by from a pause. A resume that restored
  // one without checking would lose the 15.
  human->despause();
  EXPECT_TRUE(late->active);
  EXPECT_DOUBLE_EQ(late->speed(), 15);
}

TEST_F(EnergyTest, DuplicateAndAdvantageForAClash) {
  KiBig* ball = combat::dispararKiSpecial(*human, ballSprite(), 0, false, 2, false);
  ball->setDamage(90);
  // An angle of 0 makes forward the same as +x, so the advantage can be read from x alone.
  ball->image_angle = 0;
  const int copy_id = ball->duplicate();
  auto* copy = get<KiBig>(copy_id);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->usuario, human->id());
  EXPECT_EQ(copy->objetivo, cpu->id());
  // The original carries 90, so 50 shows that the copy takes its caster and target but not the
  // damage set later.
  EXPECT_DOUBLE_EQ(copy->damage, 50);  // everything else as created
  const double x0 = ball->x;
  ball->addAdvantage(-7);  // one pixel forward whatever the amount
  EXPECT_DOUBLE_EQ(ball->x, x0 + 1);
}

}  // namespace
}  // namespace testing_combat
