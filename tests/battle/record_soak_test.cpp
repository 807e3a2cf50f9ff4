// Every one of the 130 records as the computer, against a player who presses nothing, on seeded
// stages and difficulties: each battle is decided (the player knocked out) within 60,000 frames,
// with no computer holding one state for good. Thirteen ctest tests of ten records each, so ctest
// runs them side by side; the first two also play the two taller fighters' duel that froze.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "battle_fixture.h"
#include "platform/render.h"
#include "record_soak.h"

namespace {

constexpr int kShards = 13;

class RecordSoakTest : public testing_battle::BattleTest, public ::testing::WithParamInterface<int> {
 protected:
  // Nothing here looks at the pictures.
  RecordSoakTest() { engine().setRenderer(std::make_unique<platform::NullRenderer>()); }
};

TEST_P(RecordSoakTest, EveryRecordAsTheComputerKnocksOutAPlayerWhoPressesNothing) {
  const int shard = GetParam();
  std::vector<testing_battle::RecordBattle> battles;
  // The duel that froze: the computer's 15 and 98, 48 px taller than the others, flew for good at
  // the player's centre, a point their box cannot stand at (normal, stage 0, seed 1).
  if (shard < 2) battles.push_back({shard == 0 ? 15 : 98, testing_battle::kWaitingPlayer, 0, 1, 1});
  for (int record = shard; record < testing_battle::kRecordCount; record += kShards)
    battles.push_back(testing_battle::recordBattle(record));
  int longest = 0;
  std::string longest_one;
  bool first = true;
  for (const auto& b : battles) {
    SCOPED_TRACE(testing_battle::describe(b));
    const testing_battle::RecordOutcome r = testing_battle::runRecordBattle(engine(), g(), b, first);
    first = false;
    EXPECT_TRUE(r.note.empty()) << r.note;
    EXPECT_TRUE(r.decided) << "undecided after " << testing_battle::kRecordFrameLimit << " frames";
    if (r.frames > longest) longest = r.frames, longest_one = testing_battle::describe(b);
  }
  std::cout << "shard " << shard << ": the longest battle took " << longest << " frames (" << longest_one << ")\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, RecordSoakTest, ::testing::Range(0, kShards));

}  // namespace
