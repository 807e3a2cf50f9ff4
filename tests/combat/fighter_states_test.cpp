// The fighter's state machine: names, the transition routine, the return to neutral, the freeze.
#include <gtest/gtest.h>

#include <vector>

#include "combat/hability_base.h"
#include "fighter_fixture.h"

namespace {

using testing_combat::FighterTest;
using namespace combat;
namespace S = FighterState;

// Keeps every (old, new) pair in the order it arrives, so a test can check both how often the hook
// ran and with which states. The test below attaches it by writing its id into the fighter's
// hability field, with no battle start.
struct RecordingAbility : HabilityBase {
  GAME_OBJECT(RecordingAbility, HabilityBase)
  std::vector<std::pair<int, int>> changes;
  void onChange(int old_state, int new_state) override { changes.emplace_back(old_state, new_state); }
};

// The table takes codes on both sides of a gap (9 and 10, 51 and 52, 57 and 58, 66 and 67), so a
// name shifted by one fails. A negative code gets the same fallback text as a gap.
TEST(FighterStateNames, CodesWithoutANameReadSinDefinir) {
  const std::pair<int, const char*> cases[] = {
      {0, "STOPPED"},        {3, "VOLANDO"},          {9, "ACTIVATING_VOLMUN"},
      {10, "Sin Definir"},   {51, "SPECIAL_LAUNCHING_DELAY_POWER"},
      {52, "Sin Definir"},   {53, "Sin Definir"},     {54, "Sin Definir"},
      {57, "Sin Definir"},   {58, "SPECIAL_DEFENDING"}, {66, "CHANGING_PLAYER"},
      {67, "Sin Definir"},   {-1, "Sin Definir"},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(PlayerBase::getState(code), name) << code;
}

TEST_F(FighterTest, AChangeLogsItsLineAndTellsTheAbilityOnceASameStateChangeDoesNothingElse) {
  spawnPair();
  // The fighter refers to its ability by world id, not by pointer, so the object is created first
  // and its id stored.
  auto* ability = engine.world().create<RecordingAbility>(0, 0);
  human->hability = ability->id();
  human->changeState(S::BLOCK);
  EXPECT_EQ(loggedCount("El jugador cambia estado de INTRO a BLOCK"), 1);
  ASSERT_EQ(ability->changes.size(), 1u);
  EXPECT_EQ(ability->changes[0], std::make_pair(S::INTRO, S::BLOCK));
  EXPECT_EQ(human->sprite_index, human->sprite_block) << "the entry action ran";

  cpu->changeState(S::PAUSE);
  // A marker: the speed is set after PAUSE was entered, so it survives only if the second call
  // skips the entry action.
  cpu->setSpeed(5);
  cpu->changeState(S::PAUSE);
  // The first change logs a different old state, so this single line can only come from the
  // repeated call.
  EXPECT_EQ(loggedCount("La maquina cambia estado de PAUSE a PAUSE"), 1) << "logged before the test";
  EXPECT_EQ(cpu->speed(), 5) << "no entry action for the same state";
  // The cpu's changes do not reach the human's ability.
  EXPECT_EQ(ability->changes.size(), 1u);
}

// Only frames that are not paused count toward the delay: 4 before the pause, none of the 30
// during it, then 5 and 1 more make the 10.
TEST_F(FighterTest, ADelayedReturnToNeutralKeepsItsFramesAcrossAPause) {
  spawnPair();
  human->changeState(S::PAUSE);
  human->changeStateToNormalRetarded(10);
  steps(4);
  human->pause();
  steps(30);
  // A paused fighter reads STOPPED; its real state is kept aside until despause puts it back.
  EXPECT_EQ(human->state, S::STOPPED);
  human->despause();
  EXPECT_EQ(human->state, S::PAUSE);
  steps(5);
  EXPECT_EQ(human->state, S::PAUSE);
  steps(1);
  EXPECT_EQ(human->state, S::VOLANDO) << "on the tenth frame it was not paused";

  human->changeStateToNormalRetarded(5);
  // A second request replaces the pending one, and a negative delay cancels it.
  human->changeStateToNormalRetarded(-1);
  steps(10);
  EXPECT_EQ(human->alarm[PlayerBase::kAlarmNormal], -1) << "a negative delay leaves none pending";
}

TEST_F(FighterTest, PauseKeepsStateMotionAndTimersAndASecondPauseChangesNothing) {
  spawnPair();
  human->changeState(S::PAUSE);
  human->image_speed = 0.4;
  human->gravity = 0.2;
  human->motionSet(30, 6);
  human->alarm[4] = 7;
  human->timeline_running = true;
  human->pause();
  // Saving again here would store STOPPED, zero speed and cleared alarms over the values kept by
  // the first pause, and despause would restore those.
  human->pause();
  EXPECT_TRUE(human->is_paused);
  EXPECT_EQ(human->state, S::STOPPED);
  EXPECT_EQ(human->speed(), 0);
  EXPECT_FALSE(human->timeline_running);
  // The alarm is emptied rather than left to count, and the 7 comes back untouched on despause.
  EXPECT_EQ(human->alarm[4], -1);
  human->despause();
  EXPECT_EQ(human->state, S::PAUSE) << "the second pause did not overwrite the kept state";
  EXPECT_DOUBLE_EQ(human->image_speed, 0.4);
  EXPECT_DOUBLE_EQ(human->gravity, 0.2);
  EXPECT_NEAR(human->speed(), 6, 1e-9);
  EXPECT_NEAR(human->direction(), 30, 1e-9);
  EXPECT_EQ(human->alarm[4], 7);
  EXPECT_TRUE(human->timeline_running);
}

// An unforced return still stops the frame loop and turns the fighter, but leaves the state and
// its timeline running. The forced one changes the state and stops the timeline.
TEST_F(FighterTest, WinnerAndDefeatStayUnlessForced) {
  spawnPair();
  human->changeState(S::WINNER);
  human->timeline_running = true;
  // Leaves a frame alarm pending, so the -1 checked below shows that the return cleared it.
  human->repeatAnimations({1, 2}, 3);
  human->toNormalstate();
  EXPECT_EQ(human->state, S::WINNER);
  EXPECT_TRUE(human->timeline_running);
  EXPECT_EQ(human->alarm[PlayerBase::kAlarmFrameLoop], -1) << "the frame loop stopped";
  EXPECT_GT(human->image_xscale, 0) << "faces the opponent on its right";
  human->toNormalstate(true);
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_FALSE(human->timeline_running);
}

TEST_F(FighterTest, AFighterWhoseOpponentIsDownPausesItselfOnItsReturnToNeutral) {
  spawnPair();
  cpu->hp = 0;
  cpu->changeState(S::DEFEAT);
  human->changeState(S::PAUSE);
  human->toNormalstate();
  EXPECT_TRUE(human->is_paused);
  // The fighter reaches VOLANDO first and pauses after that, so VOLANDO is the state its pause
  // keeps.
  EXPECT_EQ(human->_buffer_state, S::VOLANDO);
}

TEST_F(FighterTest, AKnockOutDuringTheOpponentsSpecialIsReportedAtTheNextReturnToNeutral) {
  spawnPair();
  human->changeState(S::PAUSE);
  human->changeStateToNormalRetarded(3);
  cpu->pause();  // held in its special: the pause keeps SPECIAL as its state
  cpu->_buffer_state = S::SPECIAL;
  // Writing hp directly reports nothing by itself. The fighter stays in PAUSE for two frames, and
  // the delayed return on the third finds it at zero and gives DEFEAT instead of VOLANDO.
  human->hp = 0;
  steps(2);
  EXPECT_EQ(human->state, S::PAUSE);
  steps(1);
  EXPECT_EQ(human->state, S::DEFEAT);
  steps(5);
  EXPECT_EQ(human->state, S::DEFEAT) << "and stays there";
}

// The kept state counts only together with is_paused. In the first half the cpu is paused and
// comes back as HURT, the value its buffer then holds; in the second it is not paused and the
// buffer is ignored.
TEST_F(FighterTest, LeavingSpecialResumesTheOpponentOnlyWhileItIsPaused) {
  spawnPair();
  human->changeState(S::SPECIAL);
  EXPECT_FALSE(human->vulnerable);
  cpu->changeState(S::PAUSE);
  cpu->pause();
  cpu->_buffer_state = S::HURT;  // a hit changed it while it was held
  human->changeState(S::VOLANDO);
  EXPECT_FALSE(cpu->is_paused);
  EXPECT_EQ(cpu->state, S::HURT);
  EXPECT_TRUE(human->vulnerable);

  human->changeState(S::SPECIAL);
  cpu->changeState(S::PAUSE);
  cpu->_buffer_state = S::BLOCK;  // stale: a resumed fighter's buffer must not come back
  human->changeState(S::VOLANDO);
  EXPECT_EQ(cpu->state, S::PAUSE);
}

// Each entry stays for 3 frames and the list wraps: frames 1 to 3 show 4, frames 4 to 6 show 5,
// frames 7 to 9 show 4 again, and the tenth starts on 5.
TEST_F(FighterTest, TheFrameLoopShowsItsEntriesInTurn) {
  spawnPair();
  human->changeState(S::PAUSE);
  human->repeatAnimations({4, 5}, 3);
  std::vector<int> shown;
  for (int i = 0; i < 10; ++i) {
    steps(1);
    shown.push_back(static_cast<int>(human->image_index));
  }
  EXPECT_EQ(shown, (std::vector<int>{4, 4, 4, 5, 5, 5, 4, 4, 4, 5}));
}

TEST_F(FighterTest, HoldingRGivesEveryFighterRageAndFullKiWhichThenDrains) {
  spawnPair();
  human->ki = cpu->ki = 10;
  engine.input().simulateKeyPress(82);
  steps(1);
  // Released after one frame, or the key would refill the ki and hide the drain of 0.2 a frame:
  // 100 becomes 99.8, and ten frames later 97.8.
  engine.input().clearKey(82);
  EXPECT_TRUE(human->volmunMode);
  EXPECT_TRUE(cpu->volmunMode);
  EXPECT_NEAR(human->ki, 99.8, 1e-9) << "full, then the frame's drain";
  steps(10);
  EXPECT_NEAR(human->ki, 97.8, 1e-9);
  // Less than one frame's drain, so the next step empties it.
  human->ki = 0.1;
  steps(1);
  EXPECT_FALSE(human->volmunMode) << "rage ends with the ki";
}

TEST_F(FighterTest, TheStepHoldsFightersInsideTheArenaEvenWhilePaused) {
  spawnPair();
  human->x = -100;
  human->y = 5000;
  // Paused before the first step, so the clamp must run ahead of whatever the pause skips. The
  // tech level, which grows by 0.001 a frame, shows that the rest was skipped.
  human->pause();
  steps(1);
  // Its box, not its origin: 60 px in from the left (the border without a camera), on the floor.
  EXPECT_DOUBLE_EQ(human->bbox().left, 60);
  EXPECT_DOUBLE_EQ(human->bbox().bottom, 1540);
  EXPECT_DOUBLE_EQ(human->tech_level, 0) << "but it does nothing more";
  human->despause();
  steps(1);
  EXPECT_DOUBLE_EQ(human->tech_level, 0.001);
}

}  // namespace
