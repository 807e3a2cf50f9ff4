// The battle's steps cannot stall: an intro cut short or ended without its call still moves the
// battle on, the last knock-out ends it from any step, a fighter frozen at the go takes flight once
// free, the winner stands in its winner's pose, and moves that nothing would end are not started.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle_fixture.h"
#include "combat/control.h"
#include "moves/move_start.h"
#include "moves/move_timeline.h"
#include "platform/engine.h"

namespace {

namespace BattleState = battle::BattleState;
namespace S = combat::FighterState;

class BattleStepsTest : public testing_battle::BattleTest {
 protected:
  bool anyoneInIntro() {
    for (combat::PlayerBase* f : control()->ringFighters())
      if (f->state == S::INTRO || (f->is_paused && f->_buffer_state == S::INTRO)) return true;
    return false;
  }
  // Steps until the fight is on with every fighter released, at most `limit` frames.
  bool untilFighting(int limit) {
    for (int i = 0; i < limit; ++i) {
      if (control()->battle_decided) return false;
      if (control()->battle_state == BattleState::FIGHT && !control()->showReady && !anyoneInIntro())
        return true;
      steps(1);
    }
    return false;
  }
  // The last knock-out, then the end menu of a duel 80 frames later.
  void expectTheLastKnockOutEndsTheBattle() {
    knockOut(*player2(), *player1());
    steps(80);
    EXPECT_EQ(control()->battle_state, BattleState::END_MENU);
  }
  void press(int code) { engine().input().keyEvent(code, true); }
  void release(int code) { engine().input().keyEvent(code, false); }
};

TEST_F(BattleStepsTest, AnIntroCutShortStillLeadsToTheFightAndTheLastKnockOutEndsIt) {
  struct Case {
    const char* what;
    int at;  // battle frame of the cut
    std::function<void()> cut;
  };
  const Case cases[] = {
      {"a move replaces the intro", 5,
       [this] {
         combat::PlayerBase& f = *player1();
         moves::startMoveInSlot(f, 63, moves::slotOfFighter(f, 63));
       }},
      {"a teleport stops it", 5, [this] { player1()->teleportALadoOpuesto(); }},
      {"the computer waiting charges", 5,
       [this] { player2()->changeState(S::CARGA); }},
      {"Ctrl starts the computer's special", 27, [this] { press(17); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startBattle({91}, {70}, /*intros=*/true);
    steps(c.at - 1);
    ASSERT_NE(control()->battle_state, BattleState::FIGHT) << "still in the intros";
    c.cut();
    steps(18);
    release(17);
    EXPECT_TRUE(untilFighting(3000)) << "still at step " << control()->battle_state;
    expectTheLastKnockOutEndsTheBattle();
  }
}

TEST_F(BattleStepsTest, AnIntroThatEndsWithoutItsCallStepsOnPastItsLastMoment) {
  // Open number 4 as an intro of two moments, the last at step 20, that never calls the end.
  int fired = 0;
  std::vector<moves::MoveMoment> moments{{0, {[&fired](combat::PlayerBase&) { ++fired; }}},
                                         {20, {[&fired](combat::PlayerBase&) { ++fired; }}}};
  ASSERT_TRUE(moves::defineMoveTimeline(engine().timelines(), 4, "tml_test_silent_intro", std::move(moments)));
  g().character[91].timeline_intro = g().character[70].timeline_intro = 4;
  startBattle({91}, {70}, /*intros=*/true);
  steps(21);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(control()->battle_state, BattleState::INTRO_PLAYER1) << "its last moment has just fired";
  steps(1);
  EXPECT_EQ(control()->battle_state, BattleState::INTRO_PLAYER2);
  steps(22);
  EXPECT_EQ(control()->battle_state, BattleState::FIGHT);
  EXPECT_EQ(loggedCount("ended without its step"), 2);
}

TEST_F(BattleStepsTest, TheLastKnockOutEndsTheBattleFromAnIntroStep) {
  for (int step : {BattleState::INTRO_PLAYER1, BattleState::INTRO_PLAYER2}) {
    SCOPED_TRACE("step " + std::to_string(step));
    startBattle({0}, {60}, /*intros=*/true);
    for (int i = 0; i < 2000 && control()->battle_state != step; ++i) steps(1);
    ASSERT_EQ(control()->battle_state, step);
    knockOut(*player2(), *player1());
    steps(79);
    EXPECT_NE(control()->battle_state, BattleState::END_MENU);
    steps(1);
    EXPECT_EQ(control()->battle_state, BattleState::END_MENU);
    EXPECT_EQ(room(), shell::rooms::kBattle);
  }
}

TEST_F(BattleStepsTest, AFighterFrozenAtTheGoTakesFlightOnceFree) {
  startBattle({0}, {60});
  steps(110);
  // The player's special holds the computer frozen across the go (frame 120).
  ASSERT_TRUE(player1()->activarSpecial(player1()->special_1.time_line));
  ASSERT_TRUE(player2()->is_paused);
  steps(15);
  ASSERT_TRUE(player2()->is_paused) << "still frozen at the go";
  for (int i = 0; i < 3000 && player2()->is_paused; ++i) steps(1);
  ASSERT_FALSE(player2()->is_paused);
  steps(2);
  EXPECT_NE(player2()->state, S::INTRO) << "released once free";
  EXPECT_FALSE(player2()->is_paused);
}

TEST_F(BattleStepsTest, AnIntroPlayedAfterTheGoEndsInFlight) {
  // 217 is the intro of record 10. In training nobody interferes.
  g().battle_type = shell::BattleType::TRAINING;
  startBattle({10}, {51});
  steps(200);
  combat::PlayerBase& f = *player1();
  ASSERT_EQ(moves::slotOfFighter(f, 217), moves::MoveSlot::Intro);
  ASSERT_TRUE(moves::startMoveInSlot(f, 217, moves::MoveSlot::Intro));
  EXPECT_EQ(f.state, S::INTRO);
  int frames = 0;
  for (; frames < 2000 && f.state == S::INTRO; ++frames) steps(1);
  EXPECT_NE(f.state, S::INTRO);
  EXPECT_LT(frames, 2000);
  EXPECT_EQ(control()->battle_state, BattleState::FIGHT) << "the fight goes on as it was";
}

TEST_F(BattleStepsTest, NoMoveStartsOnAFrozenFighterNorByCtrl) {
  startBattle({66}, {85});
  steps(200);
  combat::PlayerBase& caster = *player1();
  combat::PlayerBase& frozen = *player2();
  ASSERT_TRUE(caster.activarSpecial(caster.special_1.time_line));
  ASSERT_TRUE(frozen.is_paused);
  const int kept = frozen._buffer_state;
  EXPECT_FALSE(moves::startMoveInSlot(frozen, 166, moves::MoveSlot::Special));
  EXPECT_EQ(loggedCount("move 166 not started"), 1);
  press(17);  // every computer fighter's special, but not a frozen one's
  steps(1);
  release(17);
  EXPECT_TRUE(frozen.is_paused);
  EXPECT_EQ(frozen.state, S::STOPPED);
  EXPECT_EQ(frozen._buffer_state, kept);
  for (int i = 0; i < 3000 && frozen.is_paused; ++i) steps(1);
  EXPECT_FALSE(frozen.is_paused);
  EXPECT_FALSE(caster.is_paused);
}

TEST_F(BattleStepsTest, TheWinnerStandsInItsWinnersPose) {
  struct Case {
    const char* what;
    bool winner_down_too;  // both fell in one moment
  };
  for (const Case& c : {Case{"knocked away by the last exchange", false}, Case{"both fell at once", true}}) {
    SCOPED_TRACE(c.what);
    startBattle({0}, {60});
    steps(130);
    combat::PlayerBase& winner = *player1();
    combat::PlayerBase& loser = *player2();
    winner.heridaGrave(20, 60, 60, true, true, 10);
    steps(3);
    if (c.winner_down_too) winner.hp = 0;
    knockOut(loser, winner);
    if (c.winner_down_too) control()->decideNextPlayerIfNeeded(loser, winner);
    steps(79);
    EXPECT_EQ(winner.state, S::WINNER);
    EXPECT_EQ(winner.sprite_index, winner.sprite_idle);
    EXPECT_DOUBLE_EQ(winner.image_angle, 0);
    EXPECT_DOUBLE_EQ(winner.speed(), 0);
    EXPECT_GT(winner.image_xscale * (loser.x - winner.x), 0) << "it faces the fallen";
    steps(1);
    EXPECT_EQ(control()->battle_state, BattleState::END_MENU);
    // Frozen at the knock-out, it would come back as the winner with nothing pending.
    ASSERT_TRUE(winner.is_paused);
    EXPECT_EQ(winner._buffer_state, S::WINNER);
    for (int alarm : winner._buffer_alarms) EXPECT_EQ(alarm, -1);
    EXPECT_DOUBLE_EQ(winner._buffer_speed, 0);
    steps(30);
    EXPECT_EQ(winner.sprite_index, winner.sprite_idle) << "over the end menu";
  }
}

}  // namespace
