// The whole tournament road in-process: the option screen, the fighter selection, the bracket,
// and each battle's end reported as the battle controller reports it.
#include <gtest/gtest.h>

#include "battle/rewards.h"
#include "modes/select_character_view.h"
#include "modes/story_rooms.h"
#include "modes/team_select_sub_view.h"
#include "modes/tournament_fixture.h"
#include "shell/overlays.h"
#include "shell/story_progress.h"

namespace {

using testing_modes::TournamentTest;
using Bracket = modes::TournamentMatchView;
constexpr int kEnter = 13;

// --- The battle's end ----------------------------------------------------------------------------

struct EndCase {
  const char* name;
  bool won;
  int dificult, round;
  int exp;  // 0: none paid
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
class BattleEnd : public TournamentTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(BattleEnd, PaysTheWinnerWritesTheResultAndHalvesTheRound) {
  const EndCase& c = GetParam();
  // The tournament record keeps its fresh difficulty of 1 in all these cases, so the differing pay
  // cannot come from there.
  g().battle_data.dificult = c.dificult;
  t().actual_round = c.round;
  t().actual_result = c.won ? 1 : 0;  // the opposite, to see it written
  enterRoom(shell::rooms::kBattle);
  const int64_t exp = g().profile.exp, level = g().profile.level, gold = g().gameData->gold;
  modes::martialTournamentBattleEnded(c.won);
  EXPECT_EQ(t().actual_result, c.won ? 0 : 1);
  // Won or lost, the round is halved: 8 becomes 4, and the final's 2 becomes 1.
  EXPECT_EQ(t().actual_round, c.round / 2);
  EXPECT_EQ(g().gameData->gold, gold) << "a tournament battle pays no gold";
  // Looked up before the step that changes the room; the second lookup further down repeats it
  // afterwards.
  const auto* strip = engine().world().first<shell::NotificationSubView>();
  if (c.exp > 0) {
    // Gaining a level may change how the exp total reads, so a higher level is accepted in place
    // of the exact sum.
    EXPECT_TRUE(g().profile.exp == exp + c.exp || g().profile.level > level);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->items, (std::vector<shell::NotificationItem>{{shell::NotificationType::EXP, c.exp}}));
  } else {
    EXPECT_EQ(g().profile.exp, exp);
    EXPECT_EQ(strip, nullptr);
  }
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kTournamentGeneralView);
  EXPECT_EQ(engine().world().first<shell::NotificationSubView>() != nullptr, c.exp > 0)
      << "the strip outlives the battle room";
}

// The generator's names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tournament, BattleEnd,
                         ::testing::Values(EndCase{"WonOnEasy", true, 0, 8, 25}, EndCase{"WonOnNormal", true, 1, 4, 33},
                                           EndCase{"WonOnHard", true, 2, 2, 41}, EndCase{"Lost", false, 2, 8, 0},
                                           EndCase{"LostFinal", false, 1, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The road ------------------------------------------------------------------------------------

TEST_F(TournamentTest, FromTheOptionsToTheChampionOnHard) {
  readyOptions();
  // From easy, two presses reach hard, index 2.
  clickCentre(Options::kDifficultyButton);
  clickCentre(Options::kDifficultyButton);
  key(kEnter);
  steps(1);
  ASSERT_EQ(room(), shell::rooms::kSelectCharacter);
  EXPECT_EQ(g().battle_data.dificult, 2);

  // The first card, picked and confirmed in the picks window.
  auto* selection = engine().world().first<modes::ViewSelectPlayers>();
  ASSERT_NE(selection, nullptr);
  // Read before Enter, because the fighter is compared with the record after the selection screen
  // has been left.
  const int fighter = selection->highlightedFighter();
  key(kEnter);
  auto* window = engine().world().first<modes::TeamSelectSubView>();
  ASSERT_NE(window, nullptr);
  click(window->button_pos_x, window->button_pos_y);
  steps(1);
  ASSERT_EQ(room(), shell::rooms::kTournamentGeneralView);
  EXPECT_EQ(t().selected_player, fighter);

  const int64_t gold = g().gameData->gold;
  // No battle is fought here: each pass goes into the battle room and reports a win directly. The
  // report halves the round, so the bracket shows 8, 4 and 2, and the last win leaves 1, which
  // makes the player champion.
  for (int round : {8, 4, 2}) {
    ASSERT_EQ(bracket()->actual_round, round);
    ASSERT_TRUE(bracket()->has_match) << round;
    // Kept now because the bracket is left behind on entering the battle, where this same fighter
    // must stand as team 1.
    const int opponent = bracket()->actual_battle[1];
    toBattle();
    ASSERT_EQ(room(), shell::rooms::kBattle) << round;
    EXPECT_EQ(g().team[1], std::vector<int>{opponent});
    modes::martialTournamentBattleEnded(true);
    steps(1);
    ASSERT_EQ(room(), shell::rooms::kTournamentGeneralView);
  }
  EXPECT_EQ(t().final[0] == fighter || t().final[1] == fighter, true);
  EXPECT_EQ(bracket()->actual_step, Bracket::CHAMPION);
  // Battles pay no gold, so the 400 comes with the title, and the exact sum also shows it was paid
  // once.
  EXPECT_EQ(g().gameData->gold, gold + 400);
  // The whole list is compared: the title unlocks this one capsule, and a repeated or additional
  // entry would fail.
  EXPECT_EQ(g().gameData->unlockedCapsules, std::vector<int>{123});
  clickCentre(Bracket::kBack);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
}

TEST_F(TournamentTest, ABattleAfterAStoryChapterHasTheStartUpRulesButWhatTheTournamentWrites) {
  // Chapter 8 of saga 8 starts its fighters at mid height, with the core hazard, no intros and
  // the story clock.
  g().gameData->history_chapters[8][8] = shell::ChapterState::UNLOCKED;
  g().history_data_selection = {.id = 8, .chapter = 8};
  enterRoom(modes::rooms::kSagaMap);
  steps(1);
  key(kEnter);
  key(kEnter);
  steps(31);
  ASSERT_EQ(room(), modes::rooms::kCinematic);
  // A precondition: the chapter's settings must really be in the battle data by now, or the
  // comparisons with the defaults below would prove little.
  ASSERT_EQ(g().battle_data.initial_position, 1);
  g().battle_data.selected_music = 123;  // and a duel's music choice before it

  engine().gotoRoom(shell::rooms::kMainMenu);
  steps(1);
  // SetUp() made these same assignments, but a story chapter has run since, so they are made
  // again.
  g().battle_type = shell::BattleType::MARTIAL_TOURNAMENT;  // what the main menu's entry leaves
  g().background_selected = 4;
  g().tournament_data = shell::TournamentData{};
  readyOptions();
  clickCentre(Options::kDifficultyButton);  // normal
  key(kEnter);
  steps(1);
  ASSERT_EQ(room(), shell::rooms::kSelectCharacter);
  key(kEnter);
  auto* window = engine().world().first<modes::TeamSelectSubView>();
  ASSERT_NE(window, nullptr);
  click(window->button_pos_x, window->button_pos_y);
  steps(1);
  ASSERT_EQ(room(), shell::rooms::kTournamentGeneralView);
  toBattle();
  ASSERT_EQ(room(), shell::rooms::kBattle);

  // A default-built BattleData is the yardstick, so the checks follow its defaults when those
  // change. Difficulty and env_item are compared with fixed values because the tournament sets
  // them itself.
  const shell::BattleData startup;
  const shell::BattleData& bd = g().battle_data;
  EXPECT_EQ(bd.dificult, shell::Difficulty::NORMAL) << "the tournament's own";
  EXPECT_EQ(bd.env_item, -1) << "the tournament's own";
  EXPECT_EQ(bd.max_player_to_select, startup.max_player_to_select);
  EXPECT_EQ(bd.play_mode, startup.play_mode);
  EXPECT_EQ(bd.initial_position, startup.initial_position);
  EXPECT_EQ(bd.intro_enabled, startup.intro_enabled);
  EXPECT_EQ(bd.selection_mode, startup.selection_mode);
  EXPECT_EQ(bd.max_points, startup.max_points);
  EXPECT_EQ(bd.max_time, startup.max_time);
  EXPECT_EQ(bd.victory_conditions, startup.victory_conditions);
  EXPECT_FALSE(bd.enemy_stats.has_value());
  EXPECT_FALSE(bd.enemy_levels.has_value());
  EXPECT_FALSE(bd.selected_music.has_value());
}

TEST_F(TournamentTest, ALostQuarterEndsTheTournamentAtOnce) {
  pickAndEnter(5);
  toBattle();
  modes::martialTournamentBattleEnded(false);
  steps(1);
  // No pan is run out here: one step after the report the bracket already stands at its end. The
  // lost round is halved all the same, 8 to 4.
  EXPECT_EQ(bracket()->actual_step, Bracket::ELIMINATED);
  EXPECT_EQ(t().actual_round, 4);
  // Exactly one semifinal place may hold -1; the others must hold something else.
  EXPECT_EQ(std::count(t().semifinal.begin(), t().semifinal.end(), -1), 1);
}

}  // namespace
