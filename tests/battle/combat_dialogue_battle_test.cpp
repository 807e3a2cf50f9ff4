// The dialogue and the announcer inside a whole battle: who makes them, and the talk stopping once
// the battle is decided.
#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "battle/combat_dialogue.h"
#include "battle/commentator.h"
#include "combat/fighter_state.h"

namespace {

class BattleTalkTest : public testing_battle::BattleTest {
 protected:
  battle::CombatDialogueController* dialogue() {
    // Goes through the id the controller keeps, so a result also shows that the controller knows
    // its dialogue.
    return engine().world().get<battle::CombatDialogueController>(control()->combat_dialogue);
  }
};

TEST_F(BattleTalkTest, TheControllerMakesTheDialogueAndOnlyATournamentMakesTheAnnouncer) {
  for (int type : {0, 1, 2, 3, 5, 6}) {
    SCOPED_TRACE(type);
    g().battle_type = type;
    // Only the tournament case is given fresh tournament data before its battle starts.
    if (type == 2) g().tournament_data = shell::TournamentData{};
    startBattle({0}, {60});
    ASSERT_NE(dialogue(), nullptr);
    EXPECT_EQ(dialogue()->depth, -1000);
    auto* announcer = engine().world().get<battle::obj_commentator_martial>(control()->commentator);
    EXPECT_EQ(announcer != nullptr, type == 2);
    if (announcer) {
      EXPECT_EQ(announcer->depth, control()->depth - 10);
    }
    // Counted by the base type, so an announcer of another kind, or one the controller does not
    // hold, would show up too.
    EXPECT_EQ(engine().world().count<battle::obj_commentator_base>(), type == 2 ? 1 : 0);
  }
}

TEST_F(BattleTalkTest, NobodyTalksOnceTheBattleIsDecidedNotEvenOverTheEndMenu) {
  g().show_battle_dialogues = true;
  g().battle_type = 0;
  g().battle_control_cpu = {false, false};  // no special of the computer's holds the line back
  startBattle({0}, {60});
  steps(300);
  battle::CombatDialogueController* talk = dialogue();
  ASSERT_TRUE(talk->isCombatActive());
  // An old message or a running cooldown could hold back the line shown next, so both are cleared
  // first.
  talk->clearMessage();
  talk->cooldown_timer = 0;
  // A line has to be up before the knockout, or the later check that it is cleared would prove
  // nothing.
  ASSERT_TRUE(talk->tryShow(control()->player1, combat::FighterState::LIBRE));

  knockOut(*player2(), *player1());
  ASSERT_TRUE(control()->battle_decided);
  EXPECT_FALSE(talk->isCombatActive()) << "the fallen and the winner still stand in the room";
  steps(1);
  EXPECT_EQ(talk->message, "") << "the line up is cleared";
  // The timer is checked on each frame on the way to the end menu, so a line that came and went
  // would be noticed.
  for (int i = 0; i < 120; ++i) {
    steps(1);
    EXPECT_EQ(talk->message_timer, 0);
  }
  ASSERT_EQ(control()->battle_state, battle::BattleState::END_MENU);
  engine().log().clear();
  // A cooldown of 1 runs out within the next step, so exactly one attempt to talk is made and
  // refused; the log was emptied just before so that only this refusal is counted.
  talk->cooldown_timer = 1;
  steps(1);
  EXPECT_EQ(loggedCount("reason=combat_not_active"), 1);
  EXPECT_EQ(talk->message, "");
}

}  // namespace
