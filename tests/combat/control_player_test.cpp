// Human control: flight by the arrows and the stick, the boost, the special chord, the block and
// hyper block, the recovery burst, the chasing dash and the rush, and the ping-pong answer.
#include <gtest/gtest.h>

#include "melee_fixture.h"

namespace {

using testing_combat::MeleeTest;
using namespace combat;
namespace S = FighterState;
namespace gp = platform::gp;
namespace vk = platform::vk;

constexpr int kZ = 90, kX = 88, kC = 67, kV = 86;

class ControlTest : public MeleeTest {
 protected:
  // The downcast is unchecked: it holds only while the fixture's human really is an
  // obj_control_player.
  obj_control_player& player() { return static_cast<obj_control_player&>(*human); }
  void SetUp() override {
    MeleeTest::SetUp();
    human->y = 700;
  }
};

TEST_F(ControlTest, TheStickMovesAtFullFlightSpeedPastItsDeadZoneOnly) {
  struct Case {
    double axis, hspeed;
  };
  // The values straddle the dead zone's edge closely on both sides. At 0.21 the speed is the whole
  // 5, not 0.21 * 5 = 1.05, so past the dead zone the stick gives a direction and is not scaled.
  const Case cases[] = {{0.19, 0}, {0.21, 5}, {-0.21, -5}, {-0.19, 0}};
  engine.input().padConnection(0, true);
  for (const Case& c : cases) {
    engine.input().padAxis(0, gp::axis_lh, c.axis);
    steps(1);
    EXPECT_DOUBLE_EQ(human->hspeed(), c.hspeed) << c.axis;
  }
}

TEST_F(ControlTest, OpposedArrowsMoveRightAndUp) {
  for (int k : {vk::right, vk::left, vk::up, vk::down}) key(k, true);
  steps(1);
  EXPECT_DOUBLE_EQ(human->hspeed(), 5);
  // Up is negative, since y grows downward on the screen.
  EXPECT_DOUBLE_EQ(human->vspeed(), -5);
}

TEST_F(ControlTest, TheBoostNeedsMotionAndKiAndCostsTwo) {
  key(vk::right, true);
  steps(1);
  tap(kV);
  EXPECT_DOUBLE_EQ(human->ki, 48);
  EXPECT_GT(human->boost_movement_time, 0);
  EXPECT_DOUBLE_EQ(human->hspeed(), 5 + human->getBoostMovement());
  EXPECT_GT(human->hspeed(), 5);
  tap(kV);
  EXPECT_DOUBLE_EQ(human->ki, 48) << "not while a boost runs";
  key(vk::right, false);
  // With the arrow released, these frames let the first boost run out. A boost still running would
  // keep boost_movement_time above 0 and spoil the last check.
  steps(20);
  // Exactly the price of one boost, which is still refused: the comparison is strict.
  human->ki = 2;
  key(vk::right, true);
  steps(1);
  tap(kV);
  EXPECT_EQ(human->boost_movement_time, 0) << "ki must be above 2";
}

TEST_F(ControlTest, ASpecialOrUltimateWhoseMoveIsNotBuiltCostsNothing) {
  // Both costs lie below the ki given before their chord, 35 under 50 and 40 under 80, so a
  // refusal for lack of ki cannot be what leaves the ki whole.
  human->special_1 = {4331, "Nada", 35};
  human->ultimate = {4332, "Nada", 40};
  human->ki = 50;
  engine.input().simulateKeyPress(vk::space);
  key(kX, true);
  steps(1);
  key(kX, false);
  engine.input().clearKey(vk::space);
  steps(1);
  EXPECT_EQ(loggedCount("move timeline 4331 is not built"), 1);
  EXPECT_DOUBLE_EQ(human->ki, 50);
  EXPECT_EQ(human->state, S::VOLANDO);
  human->volmunMode = true;
  human->ki = 80;
  engine.input().simulateKeyPress(vk::space);
  key(kZ, true);
  steps(1);
  key(kZ, false);
  engine.input().clearKey(vk::space);
  steps(1);
  EXPECT_EQ(loggedCount("move timeline 4332 is not built"), 1);
  EXPECT_TRUE(human->volmunMode);
  // Two frames of drain take 80 to about 79.6, which rules out an exact comparison; a charged
  // ultimate would have left about 40.
  EXPECT_GT(human->ki, 79);  // rage drains 0.2 a frame
}

TEST_F(ControlTest, TheSpecialChordTakesTheCostOnlyWhenTheKiCoversIt) {
  struct Case {
    int key;
    const roster::SpecialMove* move;
    bool enough;
  };
  // The cases point at the human's own moves, so the costs are read from the fighter and not
  // repeated here.
  const Case cases[] = {{kX, &human->special_1, true},
                        {kX, &human->special_1, false},
                        {kC, &human->special_2, true},
                        {kC, &human->special_2, false}};
  // Moves that play (one not built would give its cost back).
  for (const roster::SpecialMove* move : {&human->special_1, &human->special_2})
    moves::defineMoveTimeline(engine.timelines(), move->time_line, "tml_test_special", {{0, {}}});
  for (const Case& c : cases) {
    // The case before may have left its special playing, so each one starts again from flight.
    human->changeState(S::VOLANDO);
    // The covered case holds exactly the cost and must end at 0; the other is one ki short and
    // must keep all of it.
    const double ki = c.enough ? c.move->cost_ki : c.move->cost_ki - 1;
    human->ki = ki;
    engine.input().simulateKeyPress(vk::space);
    key(c.key, true);
    steps(1);
    key(c.key, false);
    engine.input().clearKey(vk::space);
    steps(1);
    EXPECT_DOUBLE_EQ(human->ki, c.enough ? 0 : ki) << c.key << " " << c.enough;
    EXPECT_NE(human->state, S::BLOCK) << "the chord's C is special 2, not a block";
    EXPECT_TRUE(combo().combo_list.empty()) << "the combo manager reads nothing under the chord";
  }
}

TEST_F(ControlTest, HoldingCBlocksReleasingEndsItAndTheChargeKeyMakesItAHyperBlock) {
  key(kC, true);
  steps(1);
  EXPECT_EQ(human->state, S::BLOCK);
  key(kC, false);
  steps(1);
  EXPECT_EQ(human->state, S::VOLANDO);
  key(kC, true);
  steps(1);
  key(vk::space, true);
  steps(1);
  EXPECT_EQ(human->state, S::HIPER_BLOCK);
  // Both keys go up at once, so the hyper block has to last out its ten frames without being held.
  key(vk::space, false);
  key(kC, false);
  // Ten frames, the frame it began in being the first.
  EXPECT_EQ(1 + stepsUntil([&] { return human->state != S::HIPER_BLOCK; }), 10);
  EXPECT_EQ(human->state_hiper_block_data.hue, 0);
}

TEST_F(ControlTest, TheRecoveryBurstNeedsAWholeTechPoint) {
  struct Case {
    double tech;
    bool bursts;
  };
  for (const Case& c : {Case{0.9, false}, Case{1.0, true}}) {
    human->changeState(S::HIPERDAMAGED);
    // Switches off this alarm, so that nothing it has pending can act on the knock-back while the
    // burst is tried.
    human->alarm[PlayerBase::kAlarmNormal] = -1;
    human->tech_level = c.tech;
    tap(kC);
    // Flight counts as a burst too, as a short one may already be over when the state is read. At
    // 0.9 neither state may appear.
    EXPECT_EQ(human->state == S::RECOVERY_BURST || human->state == S::VOLANDO, c.bursts) << c.tech;
    EXPECT_NEAR(human->tech_level, c.bursts ? 0.0 : c.tech, 0.01) << c.tech;
  }
}

TEST_F(ControlTest, TheRecoveryBurstStopsTheKnockBackFallIncluded) {
  human->heridaGrave(20, 60, 60);  // up and away, then falling under the knock-back's gravity
  steps(12);
  ASSERT_EQ(human->state, S::HIPERDAMAGED);
  // Without gravity already pulling, the position checks below would not show that the burst stops
  // a fall.
  ASSERT_GT(human->gravity, 0);
  human->tech_level = 1;
  tap(kC);
  ASSERT_EQ(human->state, S::RECOVERY_BURST);
  const double x = human->x, y = human->y;
  // The loop leaves early if the burst ends sooner, so only frames begun inside it are held to the
  // fixed position.
  for (int i = 0; i < 8 && human->state == S::RECOVERY_BURST; ++i) {
    steps(1);
    EXPECT_DOUBLE_EQ(human->y, y) << "frame " << i;
    EXPECT_DOUBLE_EQ(human->x, x) << "frame " << i;
  }
  EXPECT_DOUBLE_EQ(human->gravity, 0);
}

TEST_F(ControlTest, ChargeAndVStartTheRushOnAVulnerableEnemyElseTheChasingDash) {
  struct Case {
    bool vulnerable;
    int state;
  };
  for (const Case& c : {Case{true, S::PINGPONG_RUSH}, Case{false, S::PREPARING_DASH}}) {
    human->changeState(S::VOLANDO);
    cpu->vulnerable_to_pingpong = c.vulnerable;
    // The first case really starts a rush, so the chain is cleared before each try.
    human->resetPingPongRushChain();
    key(vk::space, true);
    key(kV, true);
    steps(1);
    key(kV, false);
    key(vk::space, false);
    EXPECT_EQ(human->state, c.state) << c.vulnerable;
    // One frame with the keys up, so that the next case's keys count as new presses.
    steps(1);
  }
}

TEST_F(ControlTest, TheSamePadPressDoesNotStartAndEndARush) {
  engine.input().padConnection(0, true);
  cpu->activatePingPongTime();
  engine.input().padButton(0, gp::triggerl, true);
  engine.input().padButton(0, gp::face1, true);
  steps(1);
  EXPECT_EQ(human->state, S::PINGPONG_RUSH) << "face button 1 is also cancel; the press is used once";
  engine.input().padButton(0, gp::face1, false);
  engine.input().padButton(0, gp::triggerl, false);
  // A frame with both buttons up makes the next face1 a fresh press; a button merely kept down
  // would not test the cancel.
  steps(1);
  engine.input().padButton(0, gp::face1, true);
  steps(1);
  EXPECT_NE(human->state, S::PINGPONG_RUSH) << "a later press cancels";
}

TEST_F(ControlTest, InTheChasingDashZPunchesAndShiftCancels) {
  human->changeState(S::CHASING_DASH);
  tap(vk::shift);
  EXPECT_EQ(human->state, S::VOLANDO);
  human->changeState(S::CHASING_DASH);
  key(kZ, true);
  steps(1);
  EXPECT_EQ(human->state, S::PUNCH);
  EXPECT_EQ(combo().combo_list, "P");
}

TEST_F(ControlTest, AnAnswerInTheWindowReversesThePingPongAndOneLateDoesNothing) {
  struct Case {
    int wait;  // frames after the window opens
    bool answered;
  };
  for (const Case& c : {Case{2, true}, Case{6, false}}) {
    human->changeState(S::VOLANDO);
    cpu->changeState(S::VOLANDO);
    human->hp = 100;
    human->activatePingPongTime();
    // The computer's punch, the blow that the human has to answer.
    cpuCombo().add_combo_to_list("P");
    ASSERT_GT(stepsUntil([&] { return player().can_respond_ping_pong; }, 30), 0);
    // The press is read in the step after these, so it falls on frame `wait` itself: for 2, one
    // idle frame and then the press.
    steps(c.wait - 1);
    key(kZ, true);
    steps(1);
    key(kZ, false);
    EXPECT_EQ(human->state == S::RESPOND_PING_PONG || human->state == S::PINGPONG_PUNCH, c.answered) << c.wait;
    steps(30);
    // An unanswered punch has landed by now and cost hit points; an answered one must have cost
    // none.
    EXPECT_EQ(human->hp < 100, !c.answered) << c.wait;
    // Clears both fighters' openings and lets the exchange die down, so that the late case does
    // not inherit the first one's state.
    human->vulnerable_to_pingpong = cpu->vulnerable_to_pingpong = false;
    steps(60);
  }
}

TEST_F(ControlTest, MoveToDirectionHoldsOneArrowNearAnAxisAndTwoOnADiagonal) {
  struct Case {
    double angle;
    bool right, left, up, down;
  };
  // Angles run counterclockwise from the right, so 45 is up and right, and -90 is accepted for
  // down. At 197 the aim is 17 degrees off the left axis, still near enough for the left arrow
  // alone.
  const Case cases[] = {{0, true, false, false, false},
                        {45, true, false, true, false},
                        {180 + 17, false, true, false, false},
                        {-90, false, false, false, true}};
  for (const Case& c : cases) {
    // No frame runs between the call and the checks, so the call sets the keys itself. It must
    // also let go of the last case's arrows: after 45 degrees, 197 expects right and up released.
    player().moveToDirection(c.angle);
    const platform::Input& in = engine.input();
    EXPECT_EQ(in.keyHeld(vk::right), c.right) << c.angle;
    EXPECT_EQ(in.keyHeld(vk::left), c.left) << c.angle;
    EXPECT_EQ(in.keyHeld(vk::up), c.up) << c.angle;
    EXPECT_EQ(in.keyHeld(vk::down), c.down) << c.angle;
  }
}

}  // namespace
