// The same steady battle frames composed as pictures, on SDL's software renderer: drawing a
// sprite, a bent bar or a line of text that was drawn before reuses what the renderer made for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alloc/alloc_counter.h"
#include "alloc/battle_arena.h"
#include "battle/battle_control.h"
#include "combat/fighter_state.h"
#include "combat/player_base.h"
#include "platform/input.h"

namespace {

using alloc_check::Arena;
using alloc_check::kWarmUpFrames;

// Pictures are slow to compose: fewer frames than on the null renderer. The first frames on the
// renderer upload the textures and compose the lines of text that stay.
constexpr int kSettleFrames = 5;
constexpr int kPictureFrames = 40;

struct Fight {
  const char* what;
  std::vector<int> side0, side1;
};

TEST(PictureFrameAllocations, AStandingFightAllocatesNothing) {
  const Fight cases[] = {
      {"1 v 1", {0}, {60}},
      {"5 v 5, the reserve cards of both sides on screen", {0, 1, 2, 3, 4}, {60, 61, 62, 63, 64}},
  };
  for (const Fight& c : cases) {
    Arena arena(c.side0, c.side1, 0, 0);
    arena.run(kWarmUpFrames);
    ASSERT_TRUE(arena.fighting()) << c.what;
    ASSERT_TRUE(arena.drawPictures());
    arena.run(kSettleFrames);
    EXPECT_EQ(arena.countFrames(kPictureFrames), 0) << c.what;
  }
}

// The player's fighter flies across the stage: its animation, the camera and the backdrop's
// layers move every frame.
TEST(PictureFrameAllocations, AFighterInFlightAllocatesNothing) {
  Arena arena({0}, {60}, 0, 0);
  arena.run(kWarmUpFrames);
  ASSERT_TRUE(arena.drawPictures());
  const double x = arena.fighter(0)->x;
  arena.engine.input().keyEvent(platform::vk::right, true);
  arena.run(kSettleFrames);
  EXPECT_EQ(arena.countFrames(kPictureFrames), 0);
  EXPECT_GT(arena.fighter(0)->x, x + 40) << "the fighter flew";
}

TEST(PictureFrameAllocations, ChargingKiAllocatesNothingAFrame) {
  Arena arena({0}, {60}, 0, 0);
  arena.run(kWarmUpFrames);
  arena.fighter(0)->ki = 0;
  arena.engine.input().keyEvent(platform::vk::space, true);
  arena.run(60);
  ASSERT_TRUE(arena.drawPictures());
  arena.run(kSettleFrames);
  ASSERT_EQ(arena.fighter(0)->state, combat::FighterState::CARGA);
  EXPECT_EQ(arena.countFrames(kPictureFrames), 0);
  EXPECT_EQ(arena.fighter(0)->state, combat::FighterState::CARGA);
}

// Long texts drawn every frame (both move names, the combo counters' damage) and the clock, whose
// text changes every 40 frames.
TEST(PictureFrameAllocations, TheHudWithEveryPartOnAllocatesNothing) {
  Arena arena({0, 1}, {60, 61}, 0, 0, 99);
  arena.run(kWarmUpFrames);
  ASSERT_TRUE(arena.fighting());
  ASSERT_TRUE(arena.showEveryHudPart());
  ASSERT_TRUE(arena.drawPictures());
  arena.run(kSettleFrames);
  const int clock = battle::battleControl()->time;
  EXPECT_EQ(arena.countFrames(2 * kPictureFrames), 0);
  EXPECT_LT(battle::battleControl()->time, clock) << "the clock ticked while counted";
}

// A special's start: its pose, the full charge's flash and the move name's letters were made with
// the room and uploaded with the renderer; what is left is the state change's log lines, the
// flash's instance and the move's first sounds. (It was over a thousand: their art was made then.)
TEST(PictureFrameAllocations, ASpecialStartsWithFewAllocations) {
  Arena arena({0}, {60}, 0, 0);
  arena.run(kWarmUpFrames);
  ASSERT_TRUE(arena.drawPictures());
  arena.run(kSettleFrames);
  combat::PlayerBase* caster = arena.fighter(0);
  caster->ki = 100;
  long allocations = 0;
  {
    alloc_check::AllocationCounter counter;
    ASSERT_TRUE(caster->activarSpecial(caster->special_1.time_line, caster->special_1.name));
    arena.run(3);
    allocations = counter.count();
  }
  EXPECT_EQ(caster->state, combat::FighterState::SPECIAL);
  EXPECT_LE(allocations, 24);
}

// Five stages a test, so that the stages run side by side.
class PictureStageAllocations : public ::testing::TestWithParam<int> {};

TEST_P(PictureStageAllocations, EveryStageStandsWithoutAllocating) {
  for (int stage = GetParam(); stage < GetParam() + 5; ++stage) {
    Arena arena({0}, {60}, 0, stage);
    arena.run(kWarmUpFrames);
    ASSERT_TRUE(arena.fighting()) << "stage " << stage;
    ASSERT_TRUE(arena.drawPictures());
    arena.run(kSettleFrames);
    EXPECT_EQ(arena.countFrames(20), 0) << "stage " << stage;
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, PictureStageAllocations, ::testing::Range(0, 25, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "_" + std::to_string(info.param + 4);
                         });

}  // namespace
