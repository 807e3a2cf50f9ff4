/*
 * Checks the tower challenge from its rules up to its screens. The plain rule functions are called
 * directly with small inputs; the screen tests drive the fixture's clicks and steps, then compare
 * the views, the run record and the shared game data. A run goes from the options to a drawn list
 * of enemies, then through rounds of climb, versus and battle until the end step pays or refuses
 * the reward. Helpers follow that order: startRun opens the tower, climb brings it to VERSUS, and
 * endBattle reports the result, so each round needs a climb before its endBattle.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <set>

#include "battle/rewards.h"
#include "collection/capsules.h"
#include "modes/tower_fixture.h"
#include "modes/tower_rooms.h"
#include "platform/random.h"

namespace {

using testing_modes::TowerTest;
using Options = modes::SelvuTowerOptionView;
using Tower = modes::SelvuTowerView;
using Item = shell::NotificationItem;
using Ids = std::vector<int>;
namespace nt = shell::NotificationType;

constexpr int kEscape = 27;

// --- Rules ----------------------------------------------------------------------------------

TEST(TowerRules, RivalsOverwriteTheLastIdWithoutGrowingTheList) {
  // The last two arguments are the mode and difficulty indexes. At difficulty 2, mode 0 puts 106
  // in the last place and mode 2 puts 102 there, while mode 1 leaves the list alone.
  EXPECT_EQ(modes::appendGuaranteedRivals({1, 2, 3}, 0, 2), (Ids{1, 2, 106}));
  EXPECT_EQ(modes::appendGuaranteedRivals({1, 2, 3}, 2, 2), (Ids{1, 2, 102}));
  EXPECT_EQ(modes::appendGuaranteedRivals({1, 2, 3}, 1, 2), (Ids{1, 2, 3}));
  EXPECT_EQ(modes::appendGuaranteedRivals({1, 2, 3}, 0, 1), (Ids{1, 2, 3}));
  EXPECT_EQ(modes::appendGuaranteedRivals({}, 0, 2), Ids{}) << "an empty draw has no last place";
}

TEST(TowerRules, TheDrawIsAPermutationCutToTheRunsNeed) {
  Ids roster(40);
  for (int i = 0; i < 40; ++i) roster[i] = i;
  platform::Random random(7);
  // Mode 2 fields three enemies a round and difficulty 2 has ten rounds, so the draw needs 3 * 10
  // = 30 of the 40 ids. Mode 0 at difficulty 0 needs 1 * 5 = 5.
  const Ids triples_hard = modes::drawTowerEnemies(roster, 2, 2, random);
  EXPECT_EQ(triples_hard.size(), 30u);
  EXPECT_EQ(std::set<int>(triples_hard.begin(), triples_hard.end()).size(), 30u) << "no id twice";
  EXPECT_NE(triples_hard, Ids(roster.begin(), roster.begin() + 30)) << "shuffled";
  EXPECT_EQ(modes::drawTowerEnemies(roster, 0, 0, random).size(), 5u);
  EXPECT_EQ(modes::drawTowerEnemies(Ids{4, 5, 6}, 2, 2, random).size(), 3u) << "a short roster is kept whole";
  EXPECT_TRUE(modes::drawTowerEnemies({}, 0, 0, random).empty());
}

TEST(TowerRules, RewardCapsuleByTeamAndDifficulty) {
  struct Case {
    int players, difficulty, capsule;
  };
  // The first value is a team size, one more than the mode index used elsewhere. Just 1 and 3
  // players at difficulty 2 have a capsule of their own; sizes and difficulties outside the known
  // ranges, such as 0, 4 or 5, fall back to 26.
  for (const Case& c : {Case{1, 0, 26}, Case{1, 1, 26}, Case{1, 2, 122}, Case{2, 0, 26}, Case{2, 2, 26},
                        Case{3, 1, 26}, Case{3, 2, 128}, Case{4, 2, 26}, Case{0, 2, 26}, Case{1, 5, 26}})
    EXPECT_EQ(modes::towerRewardCapsule(c.players, c.difficulty), c.capsule) << c.players << " " << c.difficulty;
}

// --- Options screen -------------------------------------------------------------------------

TEST_F(TowerTest, OptionsStartAtIndividualFacilAndCycleByTheirRows) {
  enterOptions();
  EXPECT_EQ(options()->mode_index, 0);
  EXPECT_EQ(options()->difficulty_index, 0);
  // Three clicks pass through both other choices and wrap back to 0, which leaves the row ready
  // for the checks at the end.
  for (int expected : {1, 2, 0}) {
    clickCentre(Options::kModeRow);
    EXPECT_EQ(options()->mode_index, expected);
  }
  EXPECT_TRUE(playing("snd_hud_acept"));
  for (int expected : {1, 2, 0}) {
    clickCentre(Options::kDifficultyRow);
    EXPECT_EQ(options()->difficulty_index, expected);
  }
  // Edges are outside: the rows' left edges and a point between the two rows.
  click(975, 300);
  click(1163, 500);
  click(1400, 440);
  EXPECT_EQ(options()->mode_index, 0);
  EXPECT_EQ(options()->difficulty_index, 0);
  EXPECT_EQ(room(), shell::rooms::kChallengeSelvu);
}

TEST_F(TowerTest, OptionsLeaveForTheChallengeMenu) {
  for (bool by_key : {true, false}) {
    enterOptions();
    if (by_key) {
      key(kEscape);
    } else {
      click(102, 50);  // the back zone's right edge: nothing
      ASSERT_EQ(room(), shell::rooms::kChallengeSelvu);
      click(101, 116);
    }
    // The room is compared after a step, once the requested change has taken effect.
    steps(1);
    EXPECT_EQ(room(), shell::rooms::kChallenge) << by_key;
    EXPECT_TRUE(playing("snd_hud_close"));
  }
}

TEST_F(TowerTest, ConfirmDrawsTheRunAndOpensTheSelection) {
  g().battle_data.env_item = 0;  // a story hazard left behind
  // Set to a value other than the expected 0, so that the check below proves confirming resets it.
  g().battle_data.selection_mode = 2;
  enterOptions();
  clickCentre(Options::kOk);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kSelectCharacter);
  EXPECT_TRUE(playing("snd_hud_acept"));
  ASSERT_NE(run(), nullptr);
  EXPECT_EQ(*shell::controlGame()->challenge_mode, shell::ChallengeMode::TOWER);
  EXPECT_TRUE(run()->players.empty());
  EXPECT_EQ(run()->next_round, 0);
  // 2 is the result before any battle has been decided; after a loss the record holds 1.
  EXPECT_EQ(run()->actual_result, 2);
  EXPECT_EQ(g().battle_data.dificult, 0);
  EXPECT_EQ(g().battle_data.max_player_to_select, 1);
  EXPECT_EQ(g().battle_data.env_item, -1) << "a run starts from the start-up rules";
  EXPECT_EQ(g().battle_data.selection_mode, 0);
  const Ids unlocked = collection::getUnlockedFighters();
  std::set<int> seen;
  for (const Ids& round : run()->enemies) {
    ASSERT_EQ(round.size(), 1u);
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), round[0]), unlocked.end());
    seen.insert(round[0]);
  }
  // Five rounds of one enemy give five different ids, so no opponent comes twice in the run.
  EXPECT_EQ(seen.size(), 5u);
}

// One row of the options table with the run it must produce. Mode and difficulty are zero-based
// indexes, and per_round is the mode plus one.
struct RunCase {
  const char* name;
  int mode, difficulty;
  int rounds, per_round;
  int last_enemy;  // -1: no rival
  int capsule;
};
// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

// TowerTest is already a fixture, so the parameter is added through the interface class rather
// than TestWithParam, which would bring in a second Test base.
class TowerRun : public TowerTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(TowerRun, RoundsRivalAndReward) {
  const RunCase& c = GetParam();
  startRun(c.mode, c.difficulty);
  ASSERT_EQ(run()->max_rounds, c.rounds);
  // Fatal on a mismatch, because the rival check below calls back() on this list and must not meet
  // an empty one.
  ASSERT_EQ(static_cast<int>(run()->enemies.size()), c.rounds);
  for (const Ids& round : run()->enemies) EXPECT_EQ(static_cast<int>(round.size()), c.per_round);
  if (c.last_enemy >= 0) {
    // The rival replaces the last id of the whole draw, which makes it the last enemy of the last
    // round: for triples, the thirtieth id is the third enemy of round ten.
    EXPECT_EQ(run()->enemies.back().back(), c.last_enemy);
  }
  EXPECT_EQ(tower()->getReward(), c.capsule);
}

INSTANTIATE_TEST_SUITE_P(Options, TowerRun,
                         ::testing::Values(RunCase{"IndividualFacil", 0, 0, 5, 1, -1, 26},
                                           RunCase{"DoblesNormal", 1, 1, 7, 2, -1, 26},
                                           RunCase{"IndividualDificil", 0, 2, 10, 1, 106, 122},
                                           RunCase{"DoblesDificil", 1, 2, 10, 2, -1, 26},
                                           RunCase{"TriplesDificil", 2, 2, 10, 3, 102, 128}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Tower screen ---------------------------------------------------------------------------

TEST_F(TowerTest, IndividualFacilPaysEveryWinAndTheCompletedRun) {
  startRun(0, 0);
  EXPECT_TRUE(stripItems().empty()) << "the first visit pays nothing";
  const int64_t gold = g().gameData->gold;
  // Four of the five rounds, so that the state just before completion can be checked: experience
  // paid per win, but no capsule yet.
  for (int round = 0; round < 4; ++round) {
    climb();
    ASSERT_EQ(tower()->step, Tower::VERSUS);
    endBattle(true);
    EXPECT_EQ(stripItems(), (std::vector<Item>{{nt::EXP, 17}})) << round;
    EXPECT_TRUE(neutralTextDrawn("Victorias : " + std::to_string(round + 1)));
  }
  // Four wins at 17 make 68; the fifth brings it to 85 below.
  EXPECT_EQ(g().profile.exp, 68);
  EXPECT_FALSE(shopOffers(26));
  climb();
  // Removing the file first means that its presence afterwards can come only from a save made when
  // the run ended.
  std::filesystem::remove(dataPath("version3.sav"));
  endBattle(true);
  EXPECT_EQ(tower()->step, Tower::END);
  EXPECT_EQ(tower()->end_title, "Desafio completado");
  EXPECT_EQ(stripItems(), (std::vector<Item>{{nt::EXP, 17}, {nt::CAPSULE, 26}, {nt::GOLD, 125}}));
  EXPECT_EQ(g().profile.exp, 85);
  EXPECT_EQ(g().gameData->gold, gold + 125);
  EXPECT_TRUE(shopOffers(26));
  EXPECT_TRUE(std::filesystem::exists(dataPath("version3.sav"))) << "the reward is saved at once";
  EXPECT_TRUE(neutralTextDrawn("Victorias : 5"));
}

TEST_F(TowerTest, IndividualDificilPaysItsRivalsCapsule) {
  startRun(0, 2);
  for (int round = 0; round < 10; ++round) {
    climb();
    endBattle(true);
  }
  ASSERT_EQ(tower()->step, Tower::END);
  // The strip shows the last battle's 27 experience, not the sum of ten wins, followed by the
  // run's own rewards.
  EXPECT_EQ(stripItems(), (std::vector<Item>{{nt::EXP, 27}, {nt::CAPSULE, 122}, {nt::GOLD, 400}}));
  EXPECT_TRUE(shopOffers(122));
}

TEST_F(TowerTest, LosingRoundZeroEndsTheRunAtOnceWithoutPay) {
  startRun(0, 1);
  climb();
  const int64_t exp = g().profile.exp;
  endBattle(false);
  EXPECT_EQ(tower()->step, Tower::END);
  EXPECT_EQ(tower()->end_title, "Desafio perdido");
  EXPECT_TRUE(stripItems().empty());
  EXPECT_EQ(g().profile.exp, exp);
  EXPECT_TRUE(neutralTextDrawn("Victorias : 0"));
}

TEST_F(TowerTest, LosingTheLastRoundPaysNothingForIt) {
  startRun(0, 0);
  for (int round = 0; round < 4; ++round) {
    climb();
    endBattle(true);
  }
  climb();
  // Read after the four paid wins, so any difference afterwards would come from the lost fifth
  // round alone.
  const int64_t exp = g().profile.exp, gold = g().gameData->gold;
  endBattle(false);
  EXPECT_EQ(tower()->end_title, "Desafio perdido");
  EXPECT_TRUE(stripItems().empty());
  EXPECT_EQ(g().profile.exp, exp);
  EXPECT_EQ(g().gameData->gold, gold);
  EXPECT_FALSE(shopOffers(26));
  EXPECT_TRUE(neutralTextDrawn("Victorias : 4"));
}

TEST_F(TowerTest, TheClimbWaitsThenBringsTheNextRowLevelWithThePlayersCards) {
  startRun(0, 0);
  climb();
  endBattle(true);  // round 1 comes next
  ASSERT_EQ(tower()->step, Tower::CLIMB);
  // Round 1's row lies one row height above the column's offset. It starts 380 short of the
  // players' cards and moves 4 a step, hence the 95 moving steps counted below.
  EXPECT_DOUBLE_EQ(tower()->column_offset - Tower::kRowHeight, Tower::kPlayerCardsY - 380);
  int still = 0, moving = 0;
  double last = tower()->column_offset;
  // The cap of 300 steps turns a climb that gets stuck into a failed check instead of an endless
  // loop.
  while (tower()->step == Tower::CLIMB && still + moving < 300) {
    steps(1);
    const double moved = tower()->column_offset - last;
    last = tower()->column_offset;
    if (moved == 0) {
      EXPECT_EQ(moving, 0) << "the climb does not pause";
      ++still;
    } else {
      EXPECT_DOUBLE_EQ(moved, 4);
      ++moving;
    }
  }
  EXPECT_EQ(moving, 95);
  EXPECT_GE(still, 28);
  EXPECT_LE(still, 31);
  EXPECT_EQ(tower()->step, Tower::VERSUS);
  EXPECT_DOUBLE_EQ(tower()->column_offset - Tower::kRowHeight, Tower::kPlayerCardsY);
}

TEST_F(TowerTest, VersusConfirmStartsTheRoundsBattle) {
  startRun(1, 0);
  clickCentre(Tower::kVersusConfirm);
  EXPECT_EQ(room(), shell::rooms::kChallengeSelvuMenu) << "no control during the climb";
  climb();
  click(1670, 950);  // the left edge
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kChallengeSelvuMenu);
  // A value the battle must overwrite, so the 9 expected below cannot be left over from earlier.
  g().background_selected = 3;
  clickCentre(Tower::kVersusConfirm);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kBattle);
  // Doubles fields two players, here ids 0 and 1, against the enemies drawn for round 0.
  EXPECT_EQ(g().team[0], (Ids{0, 1}));
  EXPECT_EQ(g().team[1], run()->enemies[0]);
  EXPECT_EQ(g().background_selected, 9);
  EXPECT_EQ(g().battle_type, shell::BattleType::CHALLENGE);
  EXPECT_TRUE(playing("snd_sfx_change_column_caracter"));
}

TEST_F(TowerTest, TheEndButtonSavesOnceAndGoesHome) {
  startRun(0, 0);
  climb();
  endBattle(false);
  ASSERT_EQ(tower()->step, Tower::END);
  clickCentre(Tower::kEndButton);
  // The second click comes while the save notice is open and must not create another one.
  clickCentre(Tower::kEndButton);
  EXPECT_EQ(engine().world().count<shell::SaveProfileSubView>(), 1);
  const auto* notice = engine().world().first<shell::SaveProfileSubView>();
  EXPECT_EQ(notice->done_message, "Data guardada con exito!");
  EXPECT_EQ(notice->message, "Data guardada con exito!") << "saved in its first step";
  // The notice has to run its course before the room changes; the limit keeps a notice that stays
  // open from hanging the test.
  for (int i = 0; i < 600 && room() == shell::rooms::kChallengeSelvuMenu; ++i) steps(1);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
  EXPECT_TRUE(playing("snd_hud_close"));
  EXPECT_EQ(run()->actual_result, 1) << "the record stays as it was";
}

TEST_F(TowerTest, DoblesVersusShowsTwoCardsASideAndEmptyFutureRows) {
  startRun(1, 0);
  climb();
  steps(1);
  const auto& roster = g().character;
  EXPECT_EQ(spritesOf(roster[0].marco).size(), 2u) << "beside the column and on the panel";
  // Ids 0 and 1 are also the players' own. An enemy with one of them shares its frame sprite with
  // that player, so the two player draws add to its own two, making four.
  for (int enemy : run()->enemies[0]) EXPECT_EQ(spritesOf(roster[enemy].marco).size(), 2u + (enemy <= 1 ? 2 : 0));
  // Rows 1 and 2 stand above the coming one on screen: two empty frames each.
  EXPECT_EQ(spritesOf("spr_hud_characterEmpty").size(), 4u);
}

TEST_F(TowerTest, WithoutARunTheScreenShowsALostEnd) {
  enterTower();
  EXPECT_EQ(tower()->step, Tower::END);
  EXPECT_EQ(tower()->end_title, "Desafio perdido");
  EXPECT_TRUE(stripItems().empty());
  EXPECT_EQ(spritesOf("spr_hud_characterEmpty").size() >= 2u, true) << "one empty frame for no players";
}

TEST_F(TowerTest, ARunWithNoTeamCannotBeFought) {
  startRun(0, 0);
  // startRun has already opened the screen, so it is entered again to judge the record without its
  // team.
  run()->players.clear();
  enterTower();
  EXPECT_EQ(tower()->end_title, "Desafio perdido");
}

TEST_F(TowerTest, AnEmptyRoundCompletesARunWithWins) {
  startRun(0, 0);
  climb();
  // Emptied while round 0 is still to be fought: the win then finds nobody in round 1, and the run
  // counts as complete after one victory.
  run()->enemies[1].clear();  // a roster too short for the run
  endBattle(true);
  EXPECT_EQ(tower()->step, Tower::END);
  EXPECT_EQ(tower()->end_title, "Desafio completado");
  EXPECT_EQ(stripItems(), (std::vector<Item>{{nt::EXP, 17}, {nt::CAPSULE, 26}, {nt::GOLD, 125}}))
      << "the won round's experience once, then the run's reward";
}

TEST_F(TowerTest, TheTowerScreenHasNoWayBackBeforeItsEnd) {
  startRun(0, 0);
  climb();
  key(kEscape);
  // The same point leaves the options screen for the challenge menu; here it must do nothing.
  click(101, 116);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kChallengeSelvuMenu);
  EXPECT_EQ(tower()->step, Tower::VERSUS);
}

TEST_F(TowerTest, TheRunIsDumpedForScriptedRuns) {
  EXPECT_EQ(modes::towerStateJson(), "null");
  startRun(0, 0);
  climb();
  endBattle(false);
  const auto j = nlohmann::json::parse(modes::towerStateJson());
  EXPECT_EQ(j["players"], (Ids{0}));
  EXPECT_EQ(j["enemies"].size(), 5u);
  // The counter moves on after a defeat too, so it tells how many rounds were fought, not how many
  // were won.
  EXPECT_EQ(j["next_round"], 1);
  EXPECT_EQ(j["actual_result"], 1);
}

TEST_F(TowerTest, ABattleEndWithoutARunGoesHome) {
  modes::selvuTowerBattleEnded(0);
  steps(1);
  EXPECT_EQ(room(), shell::rooms::kMainMenu);
}

TEST_F(TowerTest, RewardsFollowTheRunsDifficulty) {
  // No battle is started here, so the type that confirming VERSUS would set is written by hand.
  g().battle_type = shell::BattleType::CHALLENGE;
  struct Case {
    int difficulty, exp, gold;
  };
  for (const Case& c : {Case{0, 17, 125}, Case{1, 22, 250}, Case{2, 27, 400}}) {
    // Each pass creates a new run with the same ids and mode, leaving difficulty as the one thing
    // that changes the rewards.
    shell::controlGame()->createSelvuChallengeData({1, 2, 3}, 0, c.difficulty);
    EXPECT_EQ(battle::getBattleExpReward(2), c.exp);
    EXPECT_EQ(battle::getBattleGoldReward(), c.gold);
  }
}

}  // namespace
