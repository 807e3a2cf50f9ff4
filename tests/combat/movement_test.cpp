// The fighter's own movement: the flight poses, the charge start and the charge with its aura and
// its rage conversion, the boost, the teleports and the chasing dash.
#include <gtest/gtest.h>

#include "fighter_fixture.h"
#include "platform/draw.h"
#include "platform/mathutil.h"

namespace {

using testing_combat::FighterTest;
using namespace combat;
namespace S = FighterState;

constexpr int kSpace = 32;

class MovementTest : public FighterTest {
 protected:
  // Both fighters are put into flight here, so a test that needs another starting state sets it
  // itself.
  void SetUp() override {
    spawnPair();
    human->changeState(S::VOLANDO);
    cpu->changeState(S::VOLANDO);
  }
  // One press stays held across all later steps until the key is cleared, so a test calls this
  // once and then steps as many frames as it needs.
  void holdCharge(bool held) {
    if (held)
      engine.input().simulateKeyPress(kSpace);
    else
      engine.input().clearKey(kSpace);
  }
};

TEST_F(MovementTest, TheFlightPoseFollowsTheDirectionOfMotionAsSeenFacingTheOpponent) {
  struct Case {
    int fighter;
    double x, direction;  // the opponent stands at x 600
    const char* pose;
  };
  // Directions are in degrees with 90 pointing up. At x 400 the opponent is to the right, so 180
  // is a retreat; at x 800 it is to the left and the same 180 becomes an advance. The diagonals
  // fix the sector edges: 135 and 225 still count as vertical (salto, caida), while 315 already
  // counts as horizontal.
  const Case cases[] = {
      {0, 400, 180, "atras"},   {0, 400, 0, "delante"},   {0, 400, 90, "salto"},   {0, 400, 270, "caida"},
      {0, 800, 180, "delante"}, {0, 800, 0, "atras"},     {0, 400, 135, "salto"},  {0, 400, 225, "caida"},
      {0, 400, 315, "delante"}, {0, 400, 44.9, "delante"}, {15, 400, 180, "atras"},  // scale 2, moving away
  };
  for (const Case& c : cases) {
    human->loadSprites(c.fighter);
    human->changeState(S::VOLANDO);
    human->x = c.x;
    human->y = 800;
    human->motionSet(c.direction, 3);
    // The state method is called directly instead of stepping a frame, so the pose is chosen from
    // exactly the position and motion set above.
    human->estadoVolando();
    const std::string p = c.pose;
    // The last branch takes whatever is not one of the first three names, so a misspelt pose in
    // the table would be checked as caida.
    const int expected = p == "atras"     ? human->sprite_atras
                         : p == "delante" ? human->sprite_delante
                         : p == "salto"   ? human->sprite_salto
                                          : human->sprite_caida;
    EXPECT_EQ(human->sprite_index, expected) << "fighter " << c.fighter << " at " << c.x << " toward " << c.direction;
  }
  // With no speed the direction of the last case no longer matters and the idle sprite is chosen.
  human->setSpeed(0);
  human->estadoVolando();
  EXPECT_EQ(human->sprite_index, human->sprite_idle);
}

TEST_F(MovementTest, HoldingChargeStartsItOnTheNinthStillFrameCountedSoFarAndOnlyAReleaseResetsTheCount) {
  human->ki = 50;
  human->y = 800;
  holdCharge(true);
  steps(5);
  EXPECT_EQ(human->carga_timer, 5);
  // The count is 5 here and stays 5 through three moving frames. Three more still frames bring it
  // to 8, which is not yet enough, and the next one makes nine and starts the charge.
  human->setHspeed(4);  // moving with the input held: no count, no reset
  steps(3);
  EXPECT_EQ(human->carga_timer, 5);
  EXPECT_EQ(human->state, S::VOLANDO);
  human->setSpeed(0);
  steps(3);
  EXPECT_EQ(human->state, S::VOLANDO);
  steps(1);
  EXPECT_EQ(human->state, S::CARGA) << "the ninth still frame";
  EXPECT_EQ(human->carga_timer, 0);

  holdCharge(false);
  steps(1);
  EXPECT_EQ(human->state, S::VOLANDO) << "releasing stops the charge";
  holdCharge(true);
  // Four frames are short of the nine, so the release meets a count in progress and not a running
  // charge.
  steps(4);
  holdCharge(false);
  steps(1);
  EXPECT_EQ(human->carga_timer, 0) << "a release resets the count";
}

TEST_F(MovementTest, NoChargeStartsWithoutTheRightOrInRageOrAtFullKi) {
  struct Case {
    int fighter;
    double ki;
    bool rage;
  };
  // Each row breaks one condition and leaves the others met, so a charge that starts points at the
  // rule that failed.
  const Case cases[] = {{54, 50, false}, {0, 50, true}, {0, 100, false}};  // 54 cannot charge
  for (const Case& c : cases) {
    human->loadSprites(c.fighter);
    human->changeState(S::VOLANDO);
    human->y = 800;
    human->ki = c.ki;
    human->volmunMode = c.rage;
    holdCharge(true);
    // Twelve still frames are past the nine that would start a charge.
    steps(12);
    EXPECT_EQ(human->state, S::VOLANDO) << "fighter " << c.fighter << " ki " << c.ki;
    // The release needs a step to be noticed; it clears any count before the next case begins.
    holdCharge(false);
    steps(1);
  }
}

TEST_F(MovementTest, ChargingFillsKiTheAuraFadesInOverTwentyStepsAndHidesAtOnceOnLeaving) {
  human->loadSprites(10);  // a fighter with a charge aura
  // A negative sprite would mean there is no aura to fade, and the alpha checks below would say
  // nothing.
  ASSERT_GE(human->state_charge_aura_data.sprite, 0);
  human->changeState(S::VOLANDO);
  human->ki = 20;
  // The flag is set by hand because estadoCarga is called directly, without the frame step that
  // reads the key. Clearing it further down stands in for a release.
  human->enCarga = true;
  human->changeState(S::CARGA);
  human->estadoCarga();
  // One call adds a twentieth of the alpha and 0.5 ki, hence 0.05 and 20 + 0.5.
  EXPECT_NEAR(human->state_charge_aura_data.alpha, 0.05, 1e-12);
  EXPECT_NEAR(human->ki, 20.5, 1e-12);
  EXPECT_EQ(human->sprite_index, human->sprite_carga);
  // These are calls 2 to 19, which leave the alpha near 0.95; the twentieth follows on its own.
  for (int i = 1; i < 19; ++i) human->estadoCarga();
  EXPECT_LT(human->state_charge_aura_data.alpha, 1);
  human->estadoCarga();
  EXPECT_DOUBLE_EQ(human->state_charge_aura_data.alpha, 1) << "full after the twentieth step";
  human->enCarga = false;
  human->estadoCarga();
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_DOUBLE_EQ(human->state_charge_aura_data.alpha, 0);
  EXPECT_DOUBLE_EQ(human->image_speed, PlayerBase::ANIMATION_SPEED_IDLE);
}

TEST_F(MovementTest, AFullChargeConvertsATechniquePointIntoRageOnlyAboveOnePoint) {
  struct Case {
    double tech;
    bool rage;
  };
  // One point exactly is not enough. With 1.5 the conversion takes one point and leaves 0.5. In
  // both cases the ki would go from 99.8 to 100.3 and is capped at 100.
  for (const Case& c : {Case{1.0, false}, Case{1.5, true}}) {
    human->volmunMode = false;
    human->changeState(S::VOLANDO);
    human->changeState(S::CARGA);
    human->enCarga = true;
    human->ki = 99.8;
    human->tech_level = c.tech;
    human->estadoCarga();
    EXPECT_DOUBLE_EQ(human->ki, 100) << "capped";
    EXPECT_EQ(human->volmunMode, c.rage) << c.tech;
    EXPECT_EQ(human->state, c.rage ? S::ACTIVATING_VOLMUN : S::CARGA) << c.tech;
    EXPECT_DOUBLE_EQ(human->tech_level, c.rage ? 0.5 : 1.0);
  }
  // This carries on from the last case, which left the fighter in ACTIVATING_VOLMUN, so the case
  // that converts has to stay last in the list.
  steps(10);
  EXPECT_EQ(human->state, S::VOLANDO) << "rage's activation ends in flight";
}

TEST_F(MovementTest, TheComputerKeepsChargingUntilItsAiStopsIt) {
  cpu->ki = 10;
  cpu->changeState(S::CARGA);
  steps(5);
  EXPECT_EQ(cpu->state, S::CARGA) << "no charge input to release";
  // Five steps at 0.5 each on top of 10.
  EXPECT_NEAR(cpu->ki, 12.5, 1e-9);
  // The state changes within the call, with no step needed.
  cpu->dejarDeCargar();
  EXPECT_EQ(cpu->state, S::VOLANDO);
}

TEST_F(MovementTest, ABoostLastsThirtyFramesCostsTwoKiAndGivesHalfItsTimeAsSpeed) {
  // One ki is less than the cost of two, so the boost is still granted and the ki stops at 0.
  human->ki = 1;
  human->setBoostMovement();
  EXPECT_EQ(human->boost_movement_time, 30);
  EXPECT_DOUBLE_EQ(human->ki, 0) << "never below 0";
  EXPECT_DOUBLE_EQ(human->getBoostMovement(), 15);
  steps(11);
  EXPECT_EQ(human->boost_movement_time, 19);
  EXPECT_DOUBLE_EQ(human->getBoostMovement(), 9.5);
  // Forty steps outlast the 19 frames left, which shows that the timer stops at 0 and does not run
  // negative.
  steps(40);
  EXPECT_EQ(human->boost_movement_time, 0);
}

TEST_F(MovementTest, TheTeleportPutsTheFighter35PxBehindItsOpponentTurnedAroundAndFlyingThreeFramesLater) {
  human->y = cpu->y = 800;
  human->faceToEnemy();
  // The scale is read after facing the opponent, so the sign change checked below comes from the
  // teleport alone.
  const double scale = human->image_xscale;
  human->teleportALadoOpuesto();
  EXPECT_EQ(human->state, S::TELEPORTING);
  EXPECT_NEAR(human->x, cpu->x + 35, 1e-9);
  EXPECT_NEAR(human->y, cpu->y, 1e-9);
  EXPECT_DOUBLE_EQ(human->image_xscale, -scale);
  EXPECT_EQ(human->sprite_index, human->sprite_dash);
  steps(2);
  EXPECT_EQ(human->state, S::TELEPORTING);
  steps(1);
  EXPECT_EQ(human->state, S::VOLANDO);

  // Direction 90 is up and y grows downward, so 50 px in that direction means y - 50.
  human->teleportToRelativeDirectionEnemy(90, 50);
  EXPECT_NEAR(human->x, cpu->x, 1e-9);
  EXPECT_NEAR(human->y, cpu->y - 50, 1e-9);
  EXPECT_EQ(human->state, S::VOLANDO) << "no state change";
}

TEST_F(MovementTest, AChaseWindsUpSixFramesAndStopsWithin30PxOfAStillOpponent) {
  human->x = 400;
  cpu->x = 900;
  human->y = cpu->y = 800;
  human->startChasingDash();
  EXPECT_EQ(human->state, S::PREPARING_DASH);
  steps(5);
  EXPECT_EQ(human->state, S::PREPARING_DASH);
  steps(1);
  EXPECT_EQ(human->state, S::CHASING_DASH);
  int frames = 0;
  // The frame limit ends the loop if the chase fails to, and the state check after it then reports
  // the failure.
  while (human->state == S::CHASING_DASH && frames < 100) {
    steps(1);
    ++frames;
  }
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_LT(platform::point_distance(human->x, human->y, cpu->x, cpu->y), 30);
  EXPECT_DOUBLE_EQ(human->speed(), 0);
  // The gap is 500 px. After 24 frames of 20 px it is 20, the first value under 30, and the chase
  // is left on the frame after that.
  EXPECT_EQ(frames, 25) << "at 20 px a frame";
}

TEST_F(MovementTest, TwoChasingFightersMeetInAPunchClash) {
  human->x = 400;
  cpu->x = 700;
  human->y = cpu->y = 800;
  // Both are set straight to the dash, skipping the wind-up, so they start towards each other on
  // the same frame.
  human->changeState(S::CHASING_DASH);
  cpu->changeState(S::CHASING_DASH);
  for (int i = 0; i < 20 && human->state == S::CHASING_DASH; ++i) steps(1);
  // The log tells the two endings apart: both a dash that simply ends and a clash that is over
  // leave the fighter in VOLANDO, but by different transitions.
  EXPECT_EQ(loggedCount("CHASING_DASH a VOLANDO"), 0) << "both went into the clash";
  EXPECT_EQ(loggedCount("CHOQUE_FISICO a VOLANDO"), 2) << "the clash (a draw for now) returned both";
  EXPECT_GT(human->x, 400);
  EXPECT_LT(cpu->x, 700);
}

TEST_F(MovementTest, TwoComputerChasersHaveNoClashAndTheirDashesEnd) {
  auto* other = spawn<obj_control_cpu>(56, 700, 0);
  // The two computer fighters are made each other's opponents, which leaves the human out of this
  // chase.
  other->enemigo = cpu->id();
  cpu->enemigo = other->id();
  other->changeState(S::VOLANDO);
  other->x = 400;
  cpu->x = 700;
  other->y = cpu->y = 800;
  other->changeState(S::CHASING_DASH);
  cpu->changeState(S::CHASING_DASH);
  // The loop runs until both have left the dash, since one may end before the other.
  for (int i = 0; i < 30 && (other->state == S::CHASING_DASH || cpu->state == S::CHASING_DASH); ++i) steps(1);
  EXPECT_EQ(other->state, S::VOLANDO);
  EXPECT_EQ(cpu->state, S::VOLANDO);
  EXPECT_EQ(loggedCount("CHOQUE_FISICO"), 0);
  EXPECT_DOUBLE_EQ(other->speed(), 0);
  EXPECT_DOUBLE_EQ(cpu->speed(), 0);
}

TEST_F(MovementTest, AChaseThatNeverReachesItsOpponentEndsAfter240Frames) {
  human->x = 400;
  human->y = cpu->y = 800;
  human->changeState(S::CHASING_DASH);
  int frames = 0;
  for (; frames < 400 && human->state == S::CHASING_DASH; ++frames) {
    // The opponent is put 500 px ahead before each step, so a 20 px move cannot bring the chaser
    // within 30.
    cpu->x = human->x + 500;  // always out of reach
    // A dash of 240 frames at 20 px covers 4800 px. Both are moved back together, which keeps the
    // 500 px gap while the positions stay bounded.
    if (cpu->x > 3500) human->x = 400, cpu->x = 900;
    steps(1);
  }
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_EQ(frames, 241) << "its 240 frames, then the dash ends";
  EXPECT_DOUBLE_EQ(human->speed(), 0);
}

}  // namespace
