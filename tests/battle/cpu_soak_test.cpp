// Computer against computer in the arena, headless: a short run of fights with different seeds,
// fighters and difficulties, each of which must end in a knock-out within a frame limit with no
// fighter stalling in one state (the battle has no time-out to end on), and whose punches from
// point blank all meet their target. The long run is in bench/cpu_soak_bench.cpp.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "cpu_soak.h"

namespace {

class CpuSoakTest : public testing_battle::BattleTest {};

TEST_F(CpuSoakTest, ComputerFightsEndInAKnockOutWithoutStalling) {
  const auto fights = testing_battle::soakFights(6);
  testing_battle::PunchFigures punches;
  bool first = true;
  for (const auto& fight : fights) {
    SCOPED_TRACE(testing_battle::describe(fight));
    const testing_battle::SoakResult r = testing_battle::runSoakFight(engine(), g(), fight, first);
    first = false;
    punches.add(r);
    ASSERT_FALSE(r.stalled) << r.stall_note;
    EXPECT_TRUE(r.knocked_out) << "no knock-out in " << testing_battle::kSoakFrameLimit << " frames"
                               << (r.damage_dealt ? " (damage was dealt)" : " (no damage dealt)");
  }
  EXPECT_GT(punches.thrown, 0);
  EXPECT_EQ(punches.missed_point_blank, 0) << "of " << punches.thrown << " punches";
  EXPECT_LT(punches.missedShare(), 0.10) << punches.missed << " of " << punches.thrown << " punches met nothing";
}

}  // namespace
