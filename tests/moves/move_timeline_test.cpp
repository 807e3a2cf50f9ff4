// The run contract of move timelines: a moment runs all its calls even when one stops the
// timeline, a pause holds a move and a resume goes on where it stopped, a number not built sends
// the fighter back to neutral; and the scripted hit moves use.
#include "moves/move_timeline.h"

#include <gtest/gtest.h>

#include "../combat/fighter_fixture.h"
#include "combat/move_primitives.h"
#include "combat/move_starter.h"
#include "platform/timeline.h"

namespace {

using testing_combat::FighterTest;
using namespace combat;
using moves::MoveMoment;
namespace S = FighterState;

// define() registers under this number and the tests play it, so both must agree. The test of
// refused moments also needs nothing to be registered here beforehand.
constexpr int kTestMove = 500;

class MoveTimelineTest : public FighterTest {
 protected:
  void SetUp() override {
    spawnPair();
    human->y = cpu->y = 800;
    human->changeState(S::IN_TECH);  // a state with no step of its own: only the moves act
    cpu->changeState(S::VOLANDO);
  }
  // An ASSERT in a helper returns from the helper alone: if the definition is refused, the failure
  // is recorded but the calling test goes on without its move.
  void define(std::vector<MoveMoment> moments) {
    ASSERT_TRUE(moves::defineMoveTimeline(engine.timelines(), kTestMove, "tml_test", std::move(moments)));
  }
};

TEST_F(MoveTimelineTest, AMomentThatStopsItsTimelineStillRunsItsOtherCallsAndLaterMomentsWaitForARestart) {
  define({
      {0, {[](PlayerBase& f) { f.combo_meter = 1; }}},
      {3,
       {[](PlayerBase& f) { f.timeline_running = false; }, [](PlayerBase& f) { f.combo_meter = 2; },
        [](PlayerBase& f) { f.image_angle = 33; }}},
      {5, {[](PlayerBase& f) { f.combo_meter = 3; }}},
  });
  human->executeTimeline(kTestMove);
  // The first step fires moment 0, so four steps cover positions 0 to 3 and end just after the
  // moment that stops the timeline.
  steps(4);
  EXPECT_FALSE(human->timeline_running);
  EXPECT_EQ(human->combo_meter, 2) << "the calls after the stop ran";
  EXPECT_DOUBLE_EQ(human->image_angle, 33);
  steps(10);
  EXPECT_EQ(human->combo_meter, 2) << "nothing fires while it is stopped";
  human->timeline_running = true;  // a wait's success
  // The ten stopped steps did not count. This step covers position 4, where nothing is defined,
  // and the following one reaches the moment at 5.
  steps(1);
  EXPECT_EQ(human->combo_meter, 2);
  steps(1);
  EXPECT_EQ(human->combo_meter, 3) << "the next moment, on its own step";
}

TEST_F(MoveTimelineTest, AnEndInAMomentIsFollowedByTheRestOfThatMoment) {
  // Both calls sit in moment 0: the first returns the fighter to neutral and the second must still
  // take 10 hp from the opponent. The moment at 2 belongs to a move that is over, so its 9 must
  // not show up in combo_meter.
  define({{0, {[](PlayerBase& f) { f.toNormalstate(); },
               [](PlayerBase& f) { combat::hurtInCinematic(f, 10, 0, 0, combat::HurtType::LIGHT); }}},
          {2, {[](PlayerBase& f) { f.combo_meter = 9; }}}});
  const double hp = cpu->hp;
  human->executeTimeline(kTestMove);
  steps(5);
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_DOUBLE_EQ(cpu->hp, hp - 10) << "the last blow after the end still landed";
  EXPECT_EQ(human->combo_meter, 0) << "the move is over";
}

TEST_F(MoveTimelineTest, APausedMoveHoldsItsMomentAndGoesOnFromThereWhenResumed) {
  const auto count = [](PlayerBase& f) { f.combo_meter += 1; };
  define({{0, {count}}, {5, {count}}, {10, {count}}});
  human->executeTimeline(kTestMove);
  // Six steps cover positions 0 to 5 and so fire two of the three counting moments. The 20 paused
  // steps would run well past position 10 if the pause let the position advance.
  steps(6);
  EXPECT_EQ(human->combo_meter, 2);
  human->pause();
  steps(20);
  EXPECT_EQ(human->combo_meter, 2);
  human->despause();
  EXPECT_EQ(human->state, S::IN_TECH);
  // Four steps cover positions 6 to 9 and the fifth reaches 10, just as if there had been no
  // pause.
  steps(4);
  EXPECT_EQ(human->combo_meter, 2);
  steps(1);
  EXPECT_EQ(human->combo_meter, 3);
  // Running past the last moment must neither stop the timeline nor change the state, so a move
  // has to end itself with a call such as toNormalstate.
  steps(50);
  EXPECT_EQ(human->combo_meter, 3);
  EXPECT_TRUE(human->timeline_running) << "reaching the last moment ends nothing";
  EXPECT_EQ(human->state, S::IN_TECH);
}

TEST_F(MoveTimelineTest, ANumberNotBuiltReturnsTheFighterToNeutralWithOneLogLine) {
  cpu->changeState(S::SPECIAL_DEFENDING);  // held by the move that will not play
  EXPECT_FALSE(moves::startMoveTimeline(*human, 420));
  EXPECT_EQ(loggedCount("move timeline 420 is not built"), 1);
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_FALSE(human->timeline_running);
  EXPECT_EQ(cpu->state, S::VOLANDO) << "its held opponent is let go";
}

// The fighter starts its moves through the starter the moves hand down as they define one.
TEST_F(MoveTimelineTest, DefiningAMoveHandsDownTheStarterAFighterPlaysItWith) {
  // The starter must be absent until a move is defined, so this check has to come before define();
  // nothing in the fixture's setup may define a move either.
  EXPECT_EQ(engine.services().find<combat::MoveStarter>(), nullptr);
  define({{0, {}}, {5, {}}});
  ASSERT_NE(engine.services().find<combat::MoveStarter>(), nullptr);
  human->executeTimeline(kTestMove);
  EXPECT_EQ(human->timeline_index, kTestMove);
  EXPECT_TRUE(human->timeline_running);
}

TEST_F(MoveTimelineTest, MomentsMustComeInOrder) {
  // Each moment must be strictly later than the one before: the repeated 4 is enough to refuse the
  // whole move. A refusal must leave nothing registered under the number, not even the moments
  // that were in order.
  EXPECT_FALSE(moves::defineMoveTimeline(engine.timelines(), kTestMove, "tml_test", {{0, {}}, {4, {}}, {4, {}}}));
  EXPECT_EQ(engine.timelines().get(kTestMove), nullptr);
}

TEST_F(MoveTimelineTest, AScriptedHitReactsByItsType) {
  struct Case {
    int type;
    int state_after;
    double speed;
  };
  // The speed in a row is both what the hit is given and what the opponent must have afterwards.
  // HEAVY alone changes the state. Type 99 matches no reaction, yet still takes its damage.
  const Case cases[] = {
      {combat::HurtType::LIGHT, S::VOLANDO, 0},  {combat::HurtType::KO, S::VOLANDO, 0},
      {combat::HurtType::ENERGY, S::VOLANDO, 0}, {combat::HurtType::SWORD, S::VOLANDO, 0},
      {combat::HurtType::HEAVY, S::HIPERDAMAGED_SPECIAL, 40}, {99, S::VOLANDO, 0},
  };
  for (const Case& c : cases) {
    cpu->changeState(S::VOLANDO);
    cpu->hp = 100;
    // The pending return is set to 7 first, so that a hit which clears it (-1) can be told from
    // one which leaves it alone (7).
    cpu->changeStateToNormalRetarded(7);
    const double x = cpu->x;
    combat::hurtInCinematic(*human, 10, 30, c.speed, c.type, -1);
    EXPECT_EQ(cpu->state, c.state_after) << "type " << c.type;
    EXPECT_DOUBLE_EQ(cpu->hp, 90) << "type " << c.type;
    EXPECT_DOUBLE_EQ(cpu->x, x) << "type " << c.type;
    EXPECT_DOUBLE_EQ(cpu->speed(), c.speed) << "type " << c.type;
    EXPECT_EQ(cpu->alarm[PlayerBase::kAlarmNormal], c.type == 99 ? 7 : -1)
        << "a time of -1 cancels the pending return; no reaction keeps it";
  }
  // The hp is put back to 100 directly for each case, which does not touch the combo counter: six
  // hits of 10 make 60, the one of the unknown type included.
  EXPECT_EQ(human->getTotalHits(), 6);
  EXPECT_DOUBLE_EQ(human->getTotalDamage(), 6 * 10) << "the combo counter shows what the hits took";
}

TEST_F(MoveTimelineTest, AClosingHeavyHitFlingsTheOpponentAndLetsItRecoverAndSparesADefeatedOne) {
  combat::hurtInCinematic(*human, 20, 45, 40, combat::HurtType::HEAVY, 40);
  EXPECT_DOUBLE_EQ(cpu->speed(), 40);
  EXPECT_DOUBLE_EQ(cpu->direction(), 45);
  EXPECT_DOUBLE_EQ(cpu->image_angle, 45);
  // The last argument, 40, is the time until the opponent recovers: after 39 steps it is still
  // flung, and the 40th returns it to neutral.
  steps(39);
  EXPECT_EQ(cpu->state, S::HIPERDAMAGED_SPECIAL);
  steps(1);
  EXPECT_EQ(cpu->state, S::VOLANDO);

  // A HEAVY hit would otherwise put the opponent in HIPERDAMAGED_SPECIAL and then back to neutral,
  // which would revive a defeated fighter.
  cpu->changeState(S::DEFEAT);
  combat::hurtInCinematic(*human, 20, 45, 40, combat::HurtType::HEAVY, 40);
  EXPECT_EQ(cpu->state, S::DEFEAT);
}

}  // namespace
