// The Nexol tournament's options and bracket screens, with battles ended as the battle ends them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "modes/nexol_fixture.h"
#include "shell/overlays.h"

namespace {

using testing_modes::NexolTest;
using Ids = std::vector<int>;
using Match = modes::NexolTournamentMatchView;
using Options = modes::NexolTournamentOptionView;

// --- Options screen ----------------------------------------------------------------------------

TEST_F(NexolTest, OptionsTakeNoInputUntilTheVeilHasFaded) {
  // The room is entered by hand because toOptions would already step past the veil.
  g().battle_type = shell::BattleType::NEXOL_TOURNAMENT;
  engine().gotoRoom(shell::rooms::kNexolTournamentOption);
  steps(1);
  steps(19);
  // The click is handled within the step that brings the veil to 0, and is still ignored. Input
  // counts from the following step, so the same click then moves the difficulty from 0 to 1.
  clickIn(Options::kDifficultyButton);  // the veil's 20th step
  EXPECT_EQ(options()->difficulty, 0);
  EXPECT_DOUBLE_EQ(options()->veil_alpha, 0);
  clickIn(Options::kDifficultyButton);
  EXPECT_EQ(options()->difficulty, 1);
}

TEST_F(NexolTest, DifficultyButtonCyclesAndWraps) {
  toOptions();
  EXPECT_TRUE(neutralTextDrawn("OK"));
  for (int expected : {1, 2, 0}) {
    clickIn(Options::kDifficultyButton);
    EXPECT_EQ(options()->difficulty, expected);
  }
  steps(1);
  EXPECT_TRUE(playing("snd_hud_acept"));
  // The button's edge is outside it.
  click(Options::kDifficultyButton.left, 500);
  // The difficulty had wrapped to 0, so a click taken as a hit would show 1 here.
  EXPECT_EQ(options()->difficulty, 0);
}

TEST_F(NexolTest, OkMakesTheRecordAndOpensTheSelection) {
  // Selection mode 2 and time 300 are planted so that the 0 and 200 expected at the end can only
  // come from entering the tournament.
  g().battle_data.selection_mode = 2;  // a points duel before
  g().battle_data.max_time = 300;      // a story timer before
  g().battle_data.env_item = 0;
  toOptions();
  clickIn(Options::kDifficultyButton);
  clickIn(Options::kDifficultyButton);
  clickIn(Options::kOk);
  EXPECT_TRUE(playing("snd_hud_acept"));
  // The room changes on the step after the click, which is why the sound is checked first and the
  // room afterwards.
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kSelectCharacter);
  ASSERT_TRUE(g().nexol_tournament_data);
  // A hard tournament: sixteen entrants, the first round the round of sixteen, nothing drawn yet.
  shell::NexolTournamentData hard;
  hard.dificult = 2;
  hard.max_players = 16;
  hard.actual_round = 16;
  hard.initial_round = 16;
  // The whole record is compared, so a field beyond the four set above must still have its default
  // value; the fighter, for one, is not chosen yet.
  EXPECT_EQ(data(), hard);
  EXPECT_EQ(g().battle_type, shell::BattleType::NEXOL_TOURNAMENT);
  EXPECT_EQ(g().battle_data.dificult, 2);
  EXPECT_EQ(g().battle_data.max_player_to_select, 1);
  EXPECT_EQ(g().battle_data.selection_mode, 0);
  EXPECT_EQ(g().battle_data.max_time, 200);
}

TEST_F(NexolTest, OptionsBackGoesToTheTournamentMenu) {
  toOptions();
  clickIn(Options::kBack);
  EXPECT_TRUE(playing("snd_hud_close"));
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kTournamentView);
  // The record is made by OK, so leaving by Back must not leave one behind.
  EXPECT_FALSE(g().nexol_tournament_data);
}

// --- Whole tournaments -------------------------------------------------------------------------

TEST_F(NexolTest, FacilRunsEightEntrantsThenBoss57ThenChampion) {
  // Follows one record from selection to champion. Each win halves actual_round, 8 to 4 to 2 to 1,
  // and 1 brings up the boss panel instead of another bracket round.
  startTournament(0);
  const int player = data().player_character;
  // The id is used as the expected list entry and team member below, so the test stops here if no
  // fighter was picked.
  ASSERT_GE(player, 0);
  EXPECT_EQ(match()->step, Match::BRACKET);
  EXPECT_TRUE(playing(Match::kMusic));
  EXPECT_TRUE(plainTextDrawn("Cuartos"));
  EXPECT_TRUE(plainTextDrawn("Semifinal"));
  EXPECT_TRUE(plainTextDrawn("Final"));
  EXPECT_FALSE(plainTextDrawn("Octavos"));
  EXPECT_TRUE(plainTextDrawn("Rival secreto tras la Final"));
  // The comparison keeps letters only and upper-cases them, so this looks for
  // TUCOMBATECUARTOSDEFINAL on one line.
  EXPECT_TRUE(menuTextDrawn("Tu Combate: Cuartos de Final"));
  EXPECT_TRUE(menuTextDrawn("Torneo de Nexol"));
  EXPECT_EQ(std::count(data().cuarters.begin(), data().cuarters.end(), player), 1);

  const int exp_before = static_cast<int>(g().profile.exp + 0);
  const auto level_before = g().profile.level;
  for (int round : {8, 4, 2}) {
    ASSERT_EQ(data().actual_round, round);
    // The opponent is copied before the fight because it is compared with the team after the
    // bracket room has been left.
    const int opponent = match()->opponent;
    // The player stands first in every round's list, against the second.
    const std::vector<int>& list = round == 8 ? data().cuarters : round == 4 ? data().semifinal : data().final;
    EXPECT_EQ(list[0], player);
    EXPECT_EQ(opponent, list[1]);
    EXPECT_NE(opponent, player);
    fightByEnter();
    // The player's side is team 0 and the opponent's team 1, each with a single fighter.
    EXPECT_EQ(g().team[0], Ids{player});
    EXPECT_EQ(g().team[1], Ids{opponent});
    EXPECT_EQ(g().background_selected, modes::NEXOL_GAMES_ARENA);
    EXPECT_EQ(g().battle_data.env_item, -1);
    endBattle(true, 400);
  }
  EXPECT_EQ(data().actual_round, 1);
  EXPECT_EQ(match()->step, Match::BOSS);
  EXPECT_EQ(match()->opponent, 57);
  EXPECT_TRUE(menuTextDrawn("Ganaste la Final! Pero Nexol te espera..."));
  EXPECT_EQ(cardsDrawnOf(57), 1);
  // The boss panel needs one Enter where the bracket needs two; fightByEnter tells them apart by
  // the step.
  fightByEnter();
  EXPECT_TRUE(data().in_nexol_boss_fight);
  EXPECT_EQ(g().team[1], Ids{57});
  // Removing the save just before the last battle ends means that the file found below was written
  // by that ending.
  std::filesystem::remove(dataPath(shell::kSaveFileName));
  endBattle(true, 100);
  EXPECT_FALSE(data().in_nexol_boss_fight);
  EXPECT_TRUE(data().nexol_boss_defeated);
  // Beating the boss does not lower the round any further. The champion step is told from the boss
  // step by nexol_boss_defeated, since both have round 1.
  EXPECT_EQ(data().actual_round, 1);
  EXPECT_EQ(match()->step, Match::CHAMPION);
  EXPECT_TRUE(menuTextDrawn("Campeon del Torneo!"));
  EXPECT_TRUE(std::filesystem::exists(dataPath(shell::kSaveFileName)));
  // Four won battles at 22 experience each, short of a new level.
  EXPECT_EQ(g().profile.level, level_before);
  // Experience is compared as a plain sum, 4 * 22 = 88, which holds only while the level is
  // unchanged; hence the level check before it.
  EXPECT_EQ(g().profile.exp, exp_before + 4 * 22);
  key(13);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
}

TEST_F(NexolTest, DificilOpensWithTheRoundOf16AndMeetsBoss61) {
  startTournament(2);
  EXPECT_EQ(data().max_players, 16);
  EXPECT_TRUE(menuTextDrawn("Tu Combate: Octavos de Final"));
  EXPECT_TRUE(plainTextDrawn("Octavos"));
  // Copied before the win so that the next round can be checked against the list it was drawn
  // from.
  const Ids octavos = data().octavos;
  const int player = data().player_character;
  EXPECT_EQ(octavos[0], player);
  EXPECT_EQ(std::count(octavos.begin(), octavos.end(), player), 1);
  fightByEnter();
  endBattle(true, 500);
  // Slot i of the round of 8 is one of the two entrants of pair i of the round of 16.
  ASSERT_EQ(data().actual_round, 8);
  EXPECT_EQ(data().cuarters[0], player);
  for (size_t i = 1; i < 8; ++i)
    EXPECT_TRUE(data().cuarters[i] == octavos[2 * i] || data().cuarters[i] == octavos[2 * i + 1]) << i;
  EXPECT_TRUE(menuTextDrawn("Tu Combate: Cuartos de Final"));
  // The first win took the round from 16 to 8; three more take it through 4 and 2 to 1, where the
  // boss waits.
  for (int i = 0; i < 3; ++i) {
    fightByEnter();
    endBattle(true, 500);
  }
  EXPECT_EQ(match()->step, Match::BOSS);
  EXPECT_EQ(match()->opponent, 61);
}

// At difficulty 1 a win pays 28 experience, and the 300 health left is stored as it is. The fifth
// is added when the next battle asks for its starting health: 300 + 200 = 500 of 1000.
TEST_F(NexolTest, AWonBattlePaysAndCarriesTheFightersHealth) {
  startTournament(1);
  fightByEnter();
  const auto exp_before = g().profile.exp;
  const auto gold_before = g().gameData->gold;
  endBattle(true, 300);
  EXPECT_EQ(data().actual_result, 0);
  EXPECT_DOUBLE_EQ(data().player_hp_remaining, 300);
  EXPECT_EQ(data().actual_round, 8);
  EXPECT_EQ(g().profile.exp, exp_before + 28);
  EXPECT_EQ(g().gameData->gold, gold_before);  // the tournament's battles pay no gold
  auto* strip = engine().world().first<shell::NotificationSubView>();
  ASSERT_NE(strip, nullptr);
  // The gold entry is listed even though its amount is 0, so the strip has two items, experience
  // first.
  EXPECT_EQ(strip->items, (std::vector<shell::NotificationItem>{{shell::NotificationType::EXP, 28},
                                                                 {shell::NotificationType::GOLD, 0}}));
  EXPECT_DOUBLE_EQ(modes::nexolTournamentStartHp(1000), 500);
}

// One way of leaving the defeat panel. The name becomes the suffix of the generated test, so it
// must be unique and free of spaces and punctuation.
struct LeaveCase {
  const char* name;
  int key;  // 0: a click in the cancel zone
};

class NexolDefeatTest : public NexolTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(NexolDefeatTest, ALossShowsDerrotaAndLeavesToTheMainMenu) {
  startTournament(1);
  fightByEnter();
  const auto exp_before = g().profile.exp;
  endBattle(false, 0);
  EXPECT_EQ(data().actual_result, 1);
  // A loss leaves the round where it was, so the defeat step has to come from actual_result, not
  // from the round.
  EXPECT_EQ(data().actual_round, 16);
  // The battle ended with 0 health, yet the record keeps -1: health is stored for a win, not for
  // this loss.
  EXPECT_EQ(data().player_hp_remaining, -1);
  EXPECT_EQ(g().profile.exp, exp_before);
  EXPECT_EQ(match()->step, Match::DEFEAT);
  EXPECT_TRUE(menuTextDrawn("Derrota"));
  // Key 0 is no real key here; it selects the branch that clicks instead.
  if (GetParam().key) key(GetParam().key);
  else clickIn(Match::kCancel);
  EXPECT_TRUE(playing("snd_hud_acept"));
  // The music stops with the input itself, before the step that changes the room.
  EXPECT_FALSE(playing(Match::kMusic));
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
}

INSTANTIATE_TEST_SUITE_P(Leaves, NexolDefeatTest,
                         ::testing::Values(LeaveCase{"Escape", 27}, LeaveCase{"Enter", 13}, LeaveCase{"Cancel", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NexolTest, LosingTheBossBattleIsADefeatToo) {
  // Starting at round 1 skips the four bracket wins and opens the boss panel at once. The fighter
  // is set by hand because no selection screen has run.
  shell::NexolTournamentData d = modes::createNexolTournamentData(1);
  d.player_character = 4;
  d.actual_round = 1;
  enterBracket(d);
  ASSERT_EQ(match()->step, Match::BOSS);
  EXPECT_EQ(match()->opponent, 58);
  fightByEnter();
  endBattle(false, 0);
  // The boss flag is cleared after a loss as well as after a win; nexol_boss_defeated tells the
  // two apart.
  EXPECT_FALSE(data().in_nexol_boss_fight);
  EXPECT_FALSE(data().nexol_boss_defeated);
  EXPECT_EQ(match()->step, Match::DEFEAT);
}

// --- Bracket controls --------------------------------------------------------------------------

TEST_F(NexolTest, EnterWithThePointerInTheBackZoneGoesBack) {
  startTournament(0);
  // The pointer is only moved, not clicked. Enter then acts as Back, so the pointer's zone takes
  // precedence over Enter's usual step to the versus panel.
  engine().input().mouseMove(50, 50);
  key(13);
  EXPECT_TRUE(playing("snd_hud_close"));
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kTournamentView);
  EXPECT_FALSE(playing(Match::kMusic));
}

TEST_F(NexolTest, EscapeGoesBackAndTheFightButtonOpensTheVersusPanel) {
  startTournament(0);
  clickIn(Match::kFight);
  EXPECT_EQ(match()->step, Match::VERSUS);
  // Opening the versus panel already silences the bracket music, while the room is still the same.
  EXPECT_FALSE(playing(Match::kMusic));
  // The panel's text is read from the last drawn frame, so a step is needed after the click that
  // opened it.
  steps(1);
  EXPECT_TRUE(menuTextDrawn("Tu Proximo Combate"));
  key(27);  // the versus panel has no way back
  EXPECT_EQ(match()->step, Match::VERSUS);
  clickIn(Match::kConfirm);
  EXPECT_TRUE(playing("snd_sfx_change_column_caracter"));
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kBattle);
}

TEST_F(NexolTest, EscapeFromTheBracketGoesBack) {
  startTournament(0);
  key(27);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kTournamentView);
  EXPECT_EQ(data().actual_round, 8);  // the record stays as it was
}

TEST_F(NexolTest, ReenteringShowsTheSameRound) {
  startTournament(1);
  // The copy is taken before leaving. The record outlives the room, and its filled list must be
  // shown again instead of being drawn anew.
  const Ids octavos = data().octavos;
  key(27);
  steps(1);
  engine().gotoRoom(shell::rooms::kNexolTournamentView);
  steps(2);
  EXPECT_EQ(data().octavos, octavos);
}

TEST_F(NexolTest, NoRecordSendsThePlayerToTheMainMenu) {
  g().nexol_tournament_data.reset();
  engine().gotoRoom(shell::rooms::kNexolTournamentView);
  // The steps leave time both to enter the bracket room and to be sent on from it.
  steps(3);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
}

TEST_F(NexolTest, ABracketWithoutAnOpponentStartsNoBattleAndKeepsItsWayBack) {
  shell::NexolTournamentData d = modes::createNexolTournamentData(1);
  d.player_character = 4;
  d.actual_round = 6;  // no such round: cuarters is read, and it is empty
  enterBracket(d);
  EXPECT_EQ(match()->opponent, -1);
  // With an opponent, the first Enter would open the versus panel and the second would start the
  // battle. Here both must do nothing, since -1 is no fighter to put on a team.
  key(13);
  key(13);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kNexolTournamentView);
  EXPECT_EQ(match()->step, modes::NexolTournamentMatchView::BRACKET) << "no versus panel without an opponent";
  // Escape does not depend on an opponent, so the player is not stuck on a bracket that cannot
  // start a battle.
  key(27);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kTournamentView);
}

}  // namespace
