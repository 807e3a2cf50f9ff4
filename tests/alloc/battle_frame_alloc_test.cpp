// A steady battle frame allocates nothing: once the fight runs and nothing new happens (no hit,
// no spawn, no state change), a frame's logic and drawing reuse what they made. Counted over a
// run of frames, never timed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alloc/alloc_counter.h"
#include "alloc/battle_arena.h"
#include "battle/battle_control.h"
#include "combat/fighter_state.h"
#include "combat/player_base.h"
#include "moves/sequence_manager.h"
#include "platform/engine.h"
#include "platform/input.h"

namespace {

using alloc_check::AllocationCounter;
using alloc_check::Arena;
using alloc_check::kCountedFrames;
using alloc_check::kWarmUpFrames;

// The counter itself: it sees an allocation made while it lives, and none after.
TEST(AllocationCounter, CountsWhatIsAllocatedWhileItLives) {
  static std::vector<int>* volatile kept = nullptr;
  long inside = 0;
  {
    AllocationCounter counter;
    kept = new std::vector<int>(64);
    inside = counter.count();
  }
  EXPECT_EQ(inside, 2) << "the vector and its storage";
  delete kept;
  AllocationCounter later;
  EXPECT_EQ(later.count(), 0);
}

struct Standing {
  const char* what;
  std::vector<int> side0, side1;
  int play_mode;
};

TEST(BattleFrameAllocations, AStandingFightAllocatesNothing) {
  const Standing cases[] = {
      {"1 v 1", {0}, {60}, 0},
      // The reserve cards of both sides are on screen.
      {"5 v 5, one a side in the ring", {0, 1, 2, 3, 4}, {60, 61, 62, 63, 64}, 0},
      {"2 v 2, a large fighter against one with an addon and an ability", {15, 45}, {121, 126}, 0},
  };
  for (const Standing& c : cases) {
    Arena arena(c.side0, c.side1, c.play_mode, 0);
    arena.run(kWarmUpFrames);
    ASSERT_TRUE(arena.fighting()) << c.what;
    EXPECT_EQ(arena.countFrames(), 0) << c.what << ": allocations over " << kCountedFrames << " frames";
  }
}

TEST(BattleFrameAllocations, ChargingKiAllocatesNothingAFrame) {
  Arena arena({0}, {60}, 0, 0);
  arena.run(kWarmUpFrames);
  arena.fighter(0)->ki = 0;  // a full fighter does not charge
  arena.engine.input().keyEvent(platform::vk::space, true);
  // The charge's start makes its effects and logs its state; the frames after only repeat.
  arena.run(60);
  ASSERT_EQ(arena.fighter(0)->state, combat::FighterState::CARGA) << "the fighter is charging";
  EXPECT_EQ(arena.countFrames(), 0);
  EXPECT_EQ(arena.fighter(0)->state, combat::FighterState::CARGA);
}

// Texts drawn every frame: the combo counters' damage, both move names, the clock; and the rage
// sprite.
TEST(BattleFrameAllocations, TheHudWithEveryPartOnAllocatesNothing) {
  Arena arena({0, 1}, {60, 61}, 0, 0, 99);
  arena.run(kWarmUpFrames);
  ASSERT_TRUE(arena.fighting());
  ASSERT_TRUE(arena.showEveryHudPart());
  arena.run(2);
  EXPECT_EQ(arena.countFrames(), 0);
  EXPECT_GE(battle::battleControl()->time, 0) << "the clock was on";
}

// A sequence between its keys and messages: its element, its manager and its track objects step
// and draw on what they made at its start. Sequence 42 holds the opponent through ten blows.
TEST(BattleFrameAllocations, APlayingSequenceAllocatesNothingBetweenItsEvents) {
  Arena arena({0}, {60}, 0, 0);
  arena.run(kWarmUpFrames);
  combat::PlayerBase* caster = arena.fighter(0);
  ASSERT_NE(moves::start_sequence(*caster, 42, caster->x, caster->y), nullptr);
  arena.run(3);  // its track objects are made at its first frame and its zoom sent at its second
  // Up to frame 30 only light blows land: bursts drawn by the element, nothing made, nothing sent.
  EXPECT_EQ(arena.countFrames(27), 0);
  EXPECT_NE(battle::battleControl(), nullptr);
  int managers = 0;
  arena.engine.world().each<moves::SequenceManager>([&](moves::SequenceManager& m) { managers += !m.finished; });
  EXPECT_EQ(managers, 1) << "the sequence still plays";
}

// Five stages a test, so that the stages run side by side.
class StageAllocations : public ::testing::TestWithParam<int> {};

TEST_P(StageAllocations, EveryStageStandsWithoutAllocating) {
  for (int stage = GetParam(); stage < GetParam() + 5; ++stage) {
    Arena arena({0}, {60}, 0, stage);
    arena.run(kWarmUpFrames);
    ASSERT_TRUE(arena.fighting()) << "stage " << stage;
    EXPECT_EQ(arena.countFrames(), 0) << "stage " << stage;
  }
}

// The 25 stages, 0 to 24.
INSTANTIATE_TEST_SUITE_P(Stages, StageAllocations, ::testing::Range(0, 25, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "_" + std::to_string(info.param + 4);
                         });

}  // namespace
