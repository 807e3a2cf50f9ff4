// The Nexol tournament's rules without its screens: the record, the bosses, the rounds, the
// health carried between battles and what the battle pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/rewards.h"
#include "collection/capsules.h"
#include "modes/nexol_tournament.h"
#include "platform/random.h"
#include "shell/screens_fixture.h"

namespace {

using testing_shell::ScreensTest;
using Ids = std::vector<int>;

// The round lists keep a fixed length whatever the number of entrants: octavos holds sixteen
// entries of -1 even when max_players is 8. An empty slot is therefore told by its value, not by
// the size of the list.
TEST(NexolRules, RecordBySizeOfDifficulty) {
  struct Case {
    int difficulty, size;
  };
  for (const Case c : {Case{0, 8}, Case{1, 16}, Case{2, 16}}) {
    const shell::NexolTournamentData d = modes::createNexolTournamentData(c.difficulty);
    EXPECT_EQ(d.dificult, c.difficulty);
    EXPECT_EQ(d.max_players, c.size);
    EXPECT_EQ(d.actual_round, c.size);
    EXPECT_EQ(d.initial_round, c.size);
    EXPECT_EQ(d.player_character, -1);
    EXPECT_EQ(d.actual_result, 0);
    // -1 stands for no carried health, which nexolTournamentStartHp answers with full health.
    EXPECT_EQ(d.player_hp_remaining, -1);
    EXPECT_EQ(d.octavos, Ids(16, -1));
    EXPECT_EQ(d.final, Ids(2, -1));
    EXPECT_FALSE(d.in_nexol_boss_fight);
    EXPECT_FALSE(d.nexol_boss_defeated);
  }
}

// Difficulties 0 and 1 have bosses of their own; the out-of-range 3 and -1 fall back to the boss
// of difficulty 2.
TEST(NexolRules, FinalBossByDifficulty) {
  EXPECT_EQ(modes::getNexolTournamentFinalBossId(0), 57);
  EXPECT_EQ(modes::getNexolTournamentFinalBossId(1), 58);
  EXPECT_EQ(modes::getNexolTournamentFinalBossId(2), 61);
  EXPECT_EQ(modes::getNexolTournamentFinalBossId(3), 61);
  EXPECT_EQ(modes::getNexolTournamentFinalBossId(-1), 61);
}

TEST(NexolRules, FirstRoundIsThePlayerThenDistinctPoolFighters) {
  platform::Random random(7);
  const Ids pool{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  const Ids round = modes::nexolBuildInitial(40, pool, 16, random);
  ASSERT_EQ(round.size(), 16u);
  EXPECT_EQ(round[0], 40);
  // The set drops repeats, so 15 members from 15 slots means no fighter was drawn twice.
  const std::set<int> others(round.begin() + 1, round.end());
  EXPECT_EQ(others.size(), 15u);
  for (int id : others) EXPECT_TRUE(std::find(pool.begin(), pool.end(), id) != pool.end()) << id;
}

TEST(NexolRules, ShortPoolFillsWithAStandInThatIsNotThePlayer) {
  platform::Random random(1);
  const Ids from_fighter_5 = modes::nexolBuildInitial(5, {7, 9}, 8, random);
  EXPECT_EQ(from_fighter_5[0], 5);
  EXPECT_EQ(std::count(from_fighter_5.begin(), from_fighter_5.end(), 0), 5);
  // Fighter 0 as the player would meet fighter 0: fighter 1 stands in instead.
  const Ids from_fighter_0 = modes::nexolBuildInitial(0, {}, 8, random);
  EXPECT_EQ(from_fighter_0, (Ids{0, 1, 1, 1, 1, 1, 1, 1}));
}

TEST(NexolRules, NextRoundTakesOneOfEachPair) {
  const Ids previous{3, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
  for (uint64_t seed = 0; seed < 20; ++seed) {
    platform::Random random(seed);
    const Ids next = modes::nexolBuildFromPrev(3, previous, 8, random);
    ASSERT_EQ(next.size(), 8u);
    EXPECT_EQ(next[0], 3);
    // Slot i is drawn from entries 2i and 2i + 1, so slot 3 must hold entry 6 or 7, here 15 or 16.
    // Slot 0 is outside the loop because the player holds it whatever the seed.
    for (size_t i = 1; i < 8; ++i) EXPECT_TRUE(next[i] == previous[2 * i] || next[i] == previous[2 * i + 1]);
  }
  // Both sides of a pair win some flips.
  std::set<int> winners;
  // One seed shows one winner per pair, so the results of twenty fixed seeds are pooled. Slot 1
  // comes from entries 2 and 3, which are 11 and 12.
  for (uint64_t seed = 0; seed < 20; ++seed) {
    platform::Random random(seed);
    winners.insert(modes::nexolBuildFromPrev(3, previous, 8, random)[1]);
  }
  EXPECT_EQ(winners, (std::set<int>{11, 12}));
}

TEST(NexolRules, NextRoundFromAShortPreviousLeavesSlotsEmpty) {
  platform::Random random(3);
  // Slot 1 would need entries 2 and 3 of a two-entry list, so it stays -1, as do the slots after
  // it.
  EXPECT_EQ(modes::nexolBuildFromPrev(3, {3, 4}, 4, random), (Ids{3, -1, -1, -1}));
}

TEST(NexolRules, OddRoundSizeBuildsNothingAndReadsCuarters) {
  platform::Random random(3);
  shell::NexolTournamentData d = modes::createNexolTournamentData(1);
  // No list belongs to a round of 5, so the update has to leave the lists as they were created.
  d.actual_round = 5;
  modes::nexolUpdateBracket(d, random);
  EXPECT_EQ(d.octavos, Ids(16, -1));
  EXPECT_EQ(d.cuarters, Ids(8, -1));
  EXPECT_EQ(d.semifinal, Ids(4, -1));
  // Comparing addresses proves that the record's own list comes back, not a copy with equal
  // contents.
  EXPECT_EQ(&modes::nexolCurrentBracket(d), &d.cuarters);
}

class NexolGlobalsTest : public ScreensTest {
 protected:
  void SetUp() override { toMainMenu(); }
};

TEST_F(NexolGlobalsTest, EachRoundIsBuiltOnce) {
  g().nexol_tournament_data = modes::createNexolTournamentData(0);
  auto& d = *g().nexol_tournament_data;
  // The fighter has to be set before the first update, which writes it into slot 0; a new record
  // still has -1 here.
  d.player_character = 2;
  modes::nexolUpdateBracket(d, engine().random());
  const Ids first = d.cuarters;
  EXPECT_EQ(first[0], 2);
  // The player's fighter is itself unlocked, as the loop below confirms, so the draw must skip it
  // or it could meet itself.
  EXPECT_EQ(std::count(first.begin(), first.end(), 2), 1);
  const Ids unlocked = collection::getUnlockedFighters();
  for (int id : first) EXPECT_TRUE(std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end()) << id;
  // A filled list must survive a second update, or opponents could change between two visits to
  // the bracket.
  modes::nexolUpdateBracket(d, engine().random());
  EXPECT_EQ(d.cuarters, first);
  EXPECT_EQ(d.octavos, Ids(16, -1));  // the 8-entrant bracket has no round of 16
}

TEST_F(NexolGlobalsTest, StartHpCarriesTheLastWinPlusAFifth) {
  EXPECT_DOUBLE_EQ(modes::nexolTournamentStartHp(1000), 1000);  // no record
  g().nexol_tournament_data = modes::createNexolTournamentData(1);
  struct Case {
    double remaining, start;
  };
  // A fifth of the maximum is added and the sum is capped: 300 + 200 = 500, while 900 + 200 = 1100
  // becomes 1000. Both -1 and 0 give full health, not 200.
  for (const Case c : {Case{-1, 1000}, Case{0, 1000}, Case{300, 500}, Case{800, 1000}, Case{900, 1000}}) {
    g().nexol_tournament_data->player_hp_remaining = c.remaining;
    EXPECT_DOUBLE_EQ(modes::nexolTournamentStartHp(1000), c.start) << c.remaining;
  }
}

TEST_F(NexolGlobalsTest, RewardsByTypeAndDifficulty) {
  struct Case {
    int type, difficulty, bonus, exp, gold;
  };
  // Without the bonus, experience is 19, 25 or 31 for difficulties 0 to 2, so 19 + 3 = 22 in the
  // first row. The type 2 row has 5 more: 25 + 3 + 5 = 33. Difficulty 9 pays the same 25 as
  // difficulty 1.
  const Case cases[] = {
      {7, 0, 3, 22, 0}, {7, 1, 3, 28, 0}, {7, 2, 3, 34, 0},  // the Nexol battles
      {2, 1, 3, 33, 250}, {1, 2, 0, 31, 0},                   // the martial tournament; by points
      {4, 0, 0, 19, 75},  {4, 2, 0, 31, 240},                 // story
      {0, 9, 0, 25, 0},                                       // a difficulty out of range
  };
  for (const Case& c : cases) {
    // Type and difficulty reach the reward functions through the globals; the bonus is the one
    // value passed in.
    g().battle_type = c.type;
    g().battle_data.dificult = c.difficulty;
    EXPECT_EQ(battle::getBattleExpReward(c.bonus), c.exp) << c.type << " " << c.difficulty;
    EXPECT_EQ(battle::getBattleGoldReward(), c.gold) << c.type << " " << c.difficulty;
  }
  g().battle_type = 7;
  // A negative bonus larger than the reward stops at zero instead of taking experience or gold
  // away.
  EXPECT_EQ(battle::getBattleExpReward(-100), 0);
  EXPECT_EQ(battle::getBattleGoldReward(-5), 0);
}

}  // namespace
