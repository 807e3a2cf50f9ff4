// Every battle reaches its end: seeded computer battles of each battle type that ends, with
// random moves, actions and keys in their first frames, each played to the end menu or to the
// room its mode goes on to. One test a battle type, so ctest runs them side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "battle_fixture.h"
#include "battle_soak.h"
#include "platform/render.h"

namespace {

// Battles a type; SOAK_BATTLES asks for more in a long run by hand.
int battlesPerType() {
  const char* asked = std::getenv("SOAK_BATTLES");
  return asked ? std::max(1, std::atoi(asked)) : 6;
}

class BattleSoakTest : public testing_battle::BattleTest, public ::testing::WithParamInterface<int> {
 protected:
  // Nothing here looks at the pictures.
  BattleSoakTest() { engine().setRenderer(std::make_unique<platform::NullRenderer>()); }
};

TEST_P(BattleSoakTest, EveryDisturbedComputerBattleReachesItsEnd) {
  const int type = GetParam();
  const int n = battlesPerType();
  int ended = 0, longest = 0;
  std::string longest_one;
  for (int i = 0; i < n; ++i) {
    const testing_battle::SoakBattle b = testing_battle::randomSoakBattle(type, static_cast<uint64_t>(i + 1));
    SCOPED_TRACE(testing_battle::describe(b));
    const testing_battle::SoakOutcome r = testing_battle::runSoakBattle(engine(), g(), b, i == 0);
    EXPECT_TRUE(r.ended) << r.note;
    EXPECT_EQ(r.outside, 0) << "frames with a fighter outside the arena, the first: " << r.outside_note;
    ended += r.ended;
    if (r.frames > longest) longest = r.frames, longest_one = testing_battle::describe(b) + " -> " + r.end;
  }
  std::cout << "battle type " << type << ": " << ended << " of " << n << " battles ended; the longest took "
            << longest << " frames (" << longest_one << ")\n";
}

INSTANTIATE_TEST_SUITE_P(EveryEndingType, BattleSoakTest, ::testing::ValuesIn(testing_battle::kSoakBattleTypes));

}  // namespace
