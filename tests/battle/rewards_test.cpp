/*
 * Checks battle rewards against a table of modes and difficulties, then the floor under a negative
 * bonus. The reward calls take only a bonus, so each test first writes the mode, and the table
 * test the difficulty too, into the shell globals.
 */
#include <gtest/gtest.h>

#include "battle/rewards.h"
#include "shell/globals.h"

namespace {

namespace bt = shell::BattleType;

struct RewardCase {
  int battle_type, dificult;
  int exp, gold;  // without a bonus
};

class BattleRewards : public ::testing::TestWithParam<RewardCase> {
 protected:
  // googletest builds the fixture anew for each row, so each has its own scope.
  shell::GlobalsScope scope;
};

TEST_P(BattleRewards, ScaleByModeAndDifficulty) {
  const RewardCase& c = GetParam();
  shell::global().battle_type = c.battle_type;
  shell::global().battle_data.dificult = c.dificult;
  EXPECT_EQ(battle::getBattleExpReward(), c.exp);
  EXPECT_EQ(battle::getBattleGoldReward(), c.gold);
  // The bonus is added after scaling, not scaled itself: STORY at 2 gives 31 + 3 = 34.
  EXPECT_EQ(battle::getBattleExpReward(3), c.exp + 3);
  EXPECT_EQ(battle::getBattleGoldReward(10), c.gold + 10);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BattleRewards,
    ::testing::Values(RewardCase{bt::MARTIAL_TOURNAMENT, 0, 22, 125},  // 25 × 0.8999… is under 22.5
                      RewardCase{bt::MARTIAL_TOURNAMENT, 1, 30, 250}, RewardCase{bt::MARTIAL_TOURNAMENT, 2, 38, 400},
                      RewardCase{bt::STORY, 0, 19, 75}, RewardCase{bt::STORY, 2, 31, 240},
                      RewardCase{bt::VS_CPU, 1, 25, 0}, RewardCase{bt::NEXOL_TOURNAMENT, 2, 31, 0},
                      // a difficulty outside the three counts as normal
                      RewardCase{bt::MARTIAL_TOURNAMENT, 7, 30, 250}, RewardCase{bt::STORY, -1, 25, 150}));

TEST(BattleRewardsBonus, NeverBelowZero) {
  shell::GlobalsScope scope;
  shell::global().battle_type = bt::VS_CPU;
  // VS_CPU pays no gold, so 0 - 5 would be negative.
  EXPECT_EQ(battle::getBattleGoldReward(-5), 0);
  EXPECT_EQ(battle::getBattleExpReward(-100), 0);
}

}  // namespace
