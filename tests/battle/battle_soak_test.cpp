// Every battle reaches its end: seeded computer battles of each battle type that ends, with
// random moves, actions and keys in their first frames, each played to the end menu or to the
// room its mode goes on to, with no frame that shows a fighter outside the arena. Two ctest
// tests a battle type, so ctest runs them side by side; and each type's first battle played
// twice is the same battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <tuple>

#include "battle_fixture.h"
#include "battle_soak.h"
#include "platform/render.h"

namespace {

constexpr int kShards = 2;

// Battles a type; SOAK_BATTLES asks for more in a long run by hand.
int battlesPerType() {
  const char* asked = std::getenv("SOAK_BATTLES");
  return asked ? std::max(1, std::atoi(asked)) : 10;
}

class BattleSoakTest : public testing_battle::BattleTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  // Nothing here looks at the pictures.
  BattleSoakTest() { engine().setRenderer(std::make_unique<platform::NullRenderer>()); }
};

TEST_P(BattleSoakTest, EveryDisturbedComputerBattleReachesItsEnd) {
  const auto [type, shard] = GetParam();
  int played = 0, ended = 0, longest = 0;
  std::string longest_one;
  // Seeds 1, 2, 3 ... of the type, dealt to the shards in turn.
  for (int seed = 1 + shard; seed <= battlesPerType(); seed += kShards) {
    const testing_battle::SoakBattle b = testing_battle::randomSoakBattle(type, static_cast<uint64_t>(seed));
    SCOPED_TRACE(testing_battle::describe(b));
    const testing_battle::SoakOutcome r = testing_battle::runSoakBattle(engine(), g(), b, played == 0);
    ++played;
    EXPECT_TRUE(r.ended) << r.note;
    EXPECT_EQ(r.outside, 0) << "frames with a fighter outside the arena, the first: " << r.outside_note;
    ended += r.ended;
    if (r.frames > longest) longest = r.frames, longest_one = testing_battle::describe(b) + " -> " + r.end;
  }
  std::cout << "battle type " << type << ", shard " << shard << ": " << ended << " of " << played
            << " battles ended; the longest took " << longest << " frames (" << longest_one << ")\n";
}

class BattleReplayTest : public testing_battle::BattleTest, public ::testing::WithParamInterface<int> {
 protected:
  BattleReplayTest() { engine().setRenderer(std::make_unique<platform::NullRenderer>()); }
};

TEST_P(BattleReplayTest, TheSameSeedAndInputReplayTheSameBattle) {
  const testing_battle::SoakBattle b = testing_battle::randomSoakBattle(GetParam(), 1);
  SCOPED_TRACE(testing_battle::describe(b));
  const testing_battle::SoakOutcome first = testing_battle::runSoakBattle(engine(), g(), b, true);
  const testing_battle::SoakOutcome again = testing_battle::runSoakBattle(engine(), g(), b, false);
  EXPECT_TRUE(first.ended) << first.note;
  EXPECT_EQ(again.frames, first.frames);
  EXPECT_EQ(again.end, first.end);
  EXPECT_EQ(again.last, first.last) << "where both fighters stood at the last battle frame, with their hit points";
}

INSTANTIATE_TEST_SUITE_P(EveryEndingType, BattleReplayTest, ::testing::ValuesIn(testing_battle::kSoakBattleTypes));

INSTANTIATE_TEST_SUITE_P(EveryEndingType, BattleSoakTest,
                         ::testing::Combine(::testing::ValuesIn(testing_battle::kSoakBattleTypes),
                                            ::testing::Range(0, kShards)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                           return "Type" + std::to_string(std::get<0>(info.param)) + "Shard" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
