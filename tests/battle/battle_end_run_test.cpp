// Each mode's road through a battle, in the whole game: from the mode's own screen into the battle
// room, the battle ended by the knock-outs a fight would bring (the player's side losing, as a
// player who holds still would, and for the story also winning), and on to the mode's next screen.
#include <gtest/gtest.h>

#include "battle_end_fixture.h"
#include "modes/background_selector_view.h"
#include "modes/battle_summary_view.h"
#include "modes/mission_fixture.h"
#include "modes/nexol_fixture.h"
#include "modes/story_fixture.h"
#include "modes/survival_fixture.h"
#include "modes/tournament_fixture.h"
#include "modes/tower_fixture.h"

namespace {

namespace BattleState = battle::BattleState;
using modes::BattleSummaryView;
using testing_battle::endLiveBattle;
namespace CS = shell::ChapterState;

class StoryRoad : public testing_modes::StoryTest {
 protected:
  // From the saga map on `chapter` (the chapters before it won) into its battle.
  void fightChapter(int chapter) {
    toMainMenu();
    winChapters(0, chapter);
    g().battle_type = shell::BattleType::STORY;
    enterMap(0, chapter);
    key(13);  // the chapter screen
    key(13);  // into the fade
    // The fade's length is not fixed here: the loop runs until the map is left, 60 frames at most,
    // and the check after it reports a fade that never ended.
    for (int i = 0; i < 60 && room() == modes::rooms::kSagaMap; ++i) steps(1);
    ASSERT_EQ(room(), modes::rooms::kBattleScenaryHistory);
  }
  // The result screen's counters snapped, then OK once it has faded in.
  void confirmResult() {
    ASSERT_EQ(room(), shell::rooms::kBattleSummary);
    // The letter key ends the counting at once; Enter waits for 30 frames because the button takes
    // it only after fading in.
    key('A');
    steps(30);
    key(13);
    steps(2);
  }
};

TEST_F(StoryRoad, AWonChapterPaysOnTheResultScreenAndTheMapOpensTheNext) {
  fightChapter(3);
  // Read once the battle is reached, so the difference holds this battle's pay and nothing from
  // the way there.
  const int64_t gold = g().gameData->gold;
  endLiveBattle(engine(), true);
  ASSERT_EQ(room(), shell::rooms::kBattleSummary);
  EXPECT_EQ(g().gameData->gold, gold + 150);
  // The won chapter's entry is checked against a minimum and not one fixed value, while the next
  // chapter must be exactly UNLOCKED.
  EXPECT_GE(chapters()[0][3], 1);
  EXPECT_EQ(chapters()[0][4], CS::UNLOCKED);
  confirmResult();
  ASSERT_EQ(room(), modes::rooms::kSagaMap);
  EXPECT_TRUE(shell::isChapterUnlocked(chapters(), 0, 4));
}

TEST_F(StoryRoad, ALostChapterStillPaysAndTheMapComesBack) {
  fightChapter(3);
  const int64_t gold = g().gameData->gold, exp = g().profile.exp;
  endLiveBattle(engine(), false);
  ASSERT_EQ(room(), shell::rooms::kBattleSummary);
  EXPECT_EQ(engine().world().first<BattleSummaryView>()->battle_result_title, "Capitulo perdido");
  // The same 150 as for a win, so losing costs no gold; what the player misses is the progress,
  // since the chapter stays UNLOCKED and can be fought again.
  EXPECT_EQ(g().gameData->gold, gold + 150);
  EXPECT_EQ(g().profile.exp, exp + 25);
  EXPECT_EQ(chapters()[0][3], CS::UNLOCKED);
  confirmResult();
  EXPECT_EQ(room(), modes::rooms::kSagaMap);
}

// Versus and training duels share the same road through two screens, so a test gives only the
// battle type.
class DuelRoad : public testing_modes::SelectTest {
 protected:
  // The fighter selection and the stage selection of `type`, into the battle.
  void startDuel(int type) {
    duelRules(1);
    enter(type);
    // Each pick opens a window that has to be confirmed before the next pick is taken.
    pick(2);
    clickWindowOk();
    pick(3);
    clickWindowOk();
    ASSERT_EQ(room(), shell::rooms::kBackgroundSelector);
    const auto ok = modes::BackgroundSelectorView::kOk;
    // The click goes to the middle of the button's own rectangle, so it still lands if the button
    // is moved.
    click((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
    ASSERT_EQ(room(), shell::rooms::kBattle);
  }
  void press(double x, double y) { click(x, y); }
};

TEST_F(DuelRoad, ALostDuelPaysItsExperienceAndTheMenuLeadsToTheSelection) {
  startDuel(shell::BattleType::VS_CPU);
  const int64_t exp = g().profile.exp;
  endLiveBattle(engine(), false);
  // A duel stays in the battle room and shows its menu there, unlike the other modes, which go on
  // to a screen of their own.
  ASSERT_EQ(room(), shell::rooms::kBattle);
  EXPECT_EQ(battle::battleControl()->battle_state, BattleState::END_MENU);
  EXPECT_EQ(g().profile.exp, exp + 25);
  // The end menu's buttons are hit by position at x 300: y 640 fights again, 760 goes to the
  // fighter selection and 850 to the main menu.
  press(300, 760);
  EXPECT_EQ(room(), shell::rooms::kSelectCharacter);
  EXPECT_EQ(g().battle_type, shell::BattleType::VS_CPU) << "the rules as they were";
}

TEST_F(DuelRoad, ALostTrainingRetriesAndThenLeavesToTheMainMenu) {
  startDuel(shell::BattleType::TRAINING);
  // A copy, so the teams after the retry are compared with those of the first battle.
  const auto team = g().team;
  endLiveBattle(engine(), false);
  ASSERT_EQ(battle::battleControl()->battle_state, BattleState::END_MENU);
  press(300, 640);
  ASSERT_EQ(room(), shell::rooms::kBattle);
  // The controller is looked up again because the retry starts the battle anew; a pointer kept
  // from the first one must not be used.
  EXPECT_NE(battle::battleControl()->battle_state, BattleState::END_MENU) << "the same battle again";
  EXPECT_EQ(g().team, team);
  endLiveBattle(engine(), false);
  press(300, 850);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
}

using TowerRoad = testing_modes::TowerTest;

TEST_F(TowerRoad, ALostRoundGoesBackToTheTower) {
  startRun(1, 0);
  climb();
  clickCentre(Tower::kVersusConfirm);
  steps(1);
  ASSERT_EQ(room(), shell::rooms::kBattle);
  endLiveBattle(engine(), false);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kChallengeSelvuMenu);
  EXPECT_EQ(run()->next_round, 1);
  // 1 is the recorded result of a loss here, as it is in the martial and Nexol tournaments below.
  EXPECT_EQ(run()->actual_result, 1);
}

using MissionRoad = testing_modes::MissionTest;

TEST_F(MissionRoad, ALostMissionGoesBackToTheListUnrated) {
  enterList();
  key(13);
  key(13);
  steps(1);
  ASSERT_EQ(room(), shell::rooms::kSelectCharacter);
  steps(1);
  // One fighter is enough, and the window is closed with its finish button, where a duel goes on
  // to a second pick.
  pick(0);
  clickWindowFinish();
  steps(1);
  ASSERT_EQ(room(), shell::rooms::kBattle);
  endLiveBattle(engine(), false);
  EXPECT_EQ(room(), shell::rooms::kChallengeMision1000);
  // A loss leaves the rating at 0 and the second mission locked, so the list is as it was before
  // the battle.
  EXPECT_EQ(g().missions100[0].rating, 0);
  EXPECT_FALSE(g().missions100[1].unlocked);
}

using SurvivalRoad = testing_modes::SurvivalTest;

TEST_F(SurvivalRoad, ALostWaveOpensTheWaveScreen) {
  startRun(1, {0, 1, 2});
  clickWaveButton();
  steps(1);
  ASSERT_EQ(room(), shell::rooms::kBattle);
  endLiveBattle(engine(), false);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kSurvival);
  EXPECT_EQ(g().survival_data->result, shell::SurvivalResult::LOST);
  // The wave index does not advance on a loss; the result field alone tells the survival screen
  // how the battle went.
  EXPECT_EQ(g().survival_data->current_wave, 0);
  EXPECT_NE(wave(), nullptr) << "the survival screen opens on its wave view";
}

using MartialRoad = testing_modes::TournamentTest;

TEST_F(MartialRoad, ALostBattleGoesBackToTheBracket) {
  pickAndEnter(5);
  toBattle();
  ASSERT_EQ(room(), shell::rooms::kBattle);
  endLiveBattle(engine(), false);
  // The bracket is already open when endLiveBattle returns, so the 80 frames it waits at its end
  // cover the room change.
  EXPECT_EQ(room(), shell::rooms::kTournamentGeneralView);
  EXPECT_EQ(t().actual_result, 1);
  EXPECT_EQ(t().actual_round, 4);
}

using NexolRoad = testing_modes::NexolTest;

TEST_F(NexolRoad, ALostBattleGoesBackToTheBracketOnItsDefeat) {
  startTournament(0);
  fightByEnter();
  endLiveBattle(engine(), false);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kNexolTournamentView);
  EXPECT_EQ(data().actual_result, 1);
  EXPECT_EQ(data().actual_round, 8);
  // The match view has to exist before its step is read, so a missing one ends the test here and
  // not on a null pointer.
  ASSERT_NE(match(), nullptr);
  EXPECT_EQ(match()->step, Match::DEFEAT);
}

}  // namespace
