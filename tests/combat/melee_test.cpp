// The fighter's melee: the charged punch, the rush and its chain, the hyper block and its
// counter (timeline 240), and the punch clash that hands both to its minigame.
#include <gtest/gtest.h>

#include "battle/clash_minigames.h"
#include "combat/hit_masks.h"
#include "melee_fixture.h"
#include "platform/mathutil.h"

namespace {

using testing_combat::MeleeTest;
using namespace combat;
namespace S = FighterState;

TEST_F(MeleeTest, AChargedPunchThatConnectsKnocksTheEnemyAwayAndOpensItToPingPong) {
  cpu->x = human->x + 30;
  const double hp = cpu->hp;
  human->changeState(S::HIPER_PUNCH);
  // stepsUntil gives -1 when its limit runs out, so a result above 0 means the punch landed within
  // 15 frames.
  ASSERT_GT(stepsUntil([&] { return human->state_hiper_punch_data.hit; }, 15), 0);
  EXPECT_EQ(cpu->state, S::HIPERDAMAGED);
  // A charged punch takes 10 hp, and the same contact knocks the enemy away, opens it to the
  // ping-pong chain and counts one hit.
  EXPECT_DOUBLE_EQ(cpu->hp, hp - 10);
  EXPECT_TRUE(cpu->vulnerable_to_pingpong);
  EXPECT_EQ(human->getHitsCounter(), 1);
}

TEST_F(MeleeTest, AChargedPunchThatMissesReturnsToNeutralFifteenFramesLater) {
  // Far out of reach, so the punch runs its whole length. The count below is exact: the state is
  // left on frame 15, not merely by then.
  cpu->x = 3000;
  const double hp = cpu->hp;
  human->changeState(S::HIPER_PUNCH);
  EXPECT_EQ(stepsUntil([&] { return human->state != S::HIPER_PUNCH; }), 15);
  EXPECT_DOUBLE_EQ(cpu->hp, hp);
  EXPECT_FALSE(cpu->vulnerable_to_pingpong);
}

TEST_F(MeleeTest, ARushFromACountOfEightEndsTheChainWithItsHit) {
  cpu->x = human->x + 150;
  // Opens the enemy by hand in place of a charged punch that connects, so the rush can start
  // without one.
  cpu->activatePingPongTime();
  // Set before the rush starts, because the start works out from this count how many hits are
  // left: from 8 it allows one.
  combo().actual_pingpong_combo = 8;
  ASSERT_TRUE(human->startPingPongRush());
  EXPECT_EQ(human->state_pingpong_rush_data.max_hits, 1);
  // The hit is asked for only once the chase has brought the human within its follow distance.
  ASSERT_GT(stepsUntil([&] {
              return platform::point_distance(human->x, human->y, cpu->x, cpu->y) <=
                     human->state_pingpong_rush_data.follow_distance;
            }),
            0);
  ASSERT_TRUE(human->performPingPongRushHit());
  // The rush's blow reports its contact through the charged punch's data, so the same flag is
  // watched here.
  ASSERT_GT(stepsUntil([&] { return human->state_hiper_punch_data.hit; }, 15), 0);
  // The last hit closes everything together: the enemy is no longer open, the count returns to 0
  // and the chain stops being active.
  EXPECT_FALSE(cpu->vulnerable_to_pingpong);
  EXPECT_EQ(combo().actual_pingpong_combo, 0);
  EXPECT_FALSE(human->state_pingpong_rush_data.is_chain_active);
}

TEST_F(MeleeTest, AChaseThatCannotReachItsEnemyEndsAfterNinetyFramesAndKeepsTheCount) {
  cpu->x = 3700;
  cpu->activatePingPongTime();
  ASSERT_TRUE(human->startPingPongRush());
  // Changed after the start, so the rush begins normally and then makes no headway.
  human->state_pingpong_rush_data.chase_speed = 0;  // it never gets there
  human->state_pingpong_rush_data.current_hits = 3;
  EXPECT_EQ(stepsUntil([&] { return human->state != S::PINGPONG_RUSH; }), 90);
  // Running out of time differs from landing the last hit: the chain stays active with its 3 hits,
  // and only the chase state is left.
  EXPECT_EQ(human->state_pingpong_rush_data.current_hits, 3);
  EXPECT_TRUE(human->state_pingpong_rush_data.is_chain_active);
}

TEST_F(MeleeTest, ALightPunchOnAHyperBlockRunsTheCounter) {
  cpu->x = human->x + 40;
  human->changeState(S::HIPER_BLOCK);
  // Positions and hp are read before the mask's first step, since that step already starts the
  // counter.
  const double start_human = human->x, start_cpu = cpu->x, hp = cpu->hp;
  auto* mask = engine.world().createDepth<obj_mask_hit_1>(human->x, human->y, obj_mask_hit_1::kDepth);
  // The human is the target here, which makes the computer the puncher that the counter strikes.
  mask->objetivo = human->id();
  mask->damage = 20;
  steps(1);
  EXPECT_EQ(human->state, S::SPECIAL);
  EXPECT_EQ(cpu->state, S::SPECIAL_DEFENDING);
  ASSERT_GT(stepsUntil([&] { return human->state != S::SPECIAL; }, 80), 0);
  // Both move left. The defender gives way 9 x 9 = 81 px and the puncher follows 9 x 6 = 54, so
  // the gap grows from 40 to 67.
  EXPECT_NEAR(start_human - human->x, 81, 1e-6) << "nine steps back of 9 px";
  EXPECT_NEAR(start_cpu - cpu->x, 54, 1e-6) << "nine steps of 6 px toward the defender";
  EXPECT_NEAR(cpu->x - human->x, 40 + 81 - 54, 1e-6) << "the puncher keeps after the defender giving ground";
  // The loss is the counter's own 10, not the mask's 20, which was aimed at the defender.
  EXPECT_DOUBLE_EQ(cpu->hp, hp - 10);
  EXPECT_EQ(cpu->state, S::HIPERDAMAGED_SPECIAL);
}

// The closing blow of the hyper-block counter and of the punch rush (timeline 101) credits one hit
// more besides its own, to the striker: the one struck shows no count of its own ("1 HITS 0
// DAMAGE" was the fault). The rush's light hits lapse 20 frames after the last, before the close.
TEST_F(MeleeTest, TheCounterAndTheRushCreditTheirExtraHitToTheStriker) {
  cpu->x = human->x + 40;
  human->changeState(S::HIPER_BLOCK);
  auto* mask = engine.world().createDepth<obj_mask_hit_1>(human->x, human->y, obj_mask_hit_1::kDepth);
  mask->objetivo = human->id();
  mask->damage = 20;
  // The counter starts only when the mask steps, so the hyper block is excluded too; otherwise the
  // wait could end before the counter had begun.
  ASSERT_GT(stepsUntil([&] { return human->state != S::SPECIAL && human->state != S::HIPER_BLOCK; }, 80), 0);
  EXPECT_EQ(cpu->getTotalHits(), 0) << "the counter's victim";
  EXPECT_EQ(human->getTotalHits(), 2) << "the defender: its blow and the extra count";
  // Two hits but 10 damage: the extra hit raises the count and adds no damage.
  EXPECT_DOUBLE_EQ(human->getTotalDamage(), 10);

  steps(30);  // both streaks lapse
  cpu->changeState(S::VOLANDO);
  human->changeState(S::VOLANDO);
  cpu->x = human->x + 60;
  human->executeTimeline(101);
  ASSERT_GT(stepsUntil([&] { return human->state == S::VOLANDO; }, 80), 0);
  EXPECT_EQ(cpu->getTotalHits(), 0) << "the rush's victim";
  // Two again, and not four, because the counter's streak lapsed during the 30 frames before the
  // rush.
  EXPECT_EQ(human->getTotalHits(), 2) << "the striker: its closing blow and the extra count";
  EXPECT_DOUBLE_EQ(human->getTotalDamage(), 10);
}

// Starting the clash is tried from both sides: the computer's call leaves its state alone, while
// the human's puts both fighters in the clash, 35 px apart and with no hp lost.
TEST_F(MeleeTest, APunchClashIsTheHumansAndPlaysItsMinigame) {
  const double human_hp = human->hp, cpu_hp = cpu->hp;
  cpu->changeState(S::CHASING_DASH);
  cpu->activarChoqueGolpes();
  EXPECT_EQ(cpu->state, S::CHASING_DASH) << "a computer fighter does not start it";
  human->activarChoqueGolpes();
  steps(1);
  EXPECT_EQ(human->state, S::CHOQUE_FISICO);
  EXPECT_EQ(cpu->state, S::CHOQUE_FISICO);
  EXPECT_TRUE(engine.world().any<battle::PowerClashManager>()) << "the timeline started the minigame";
  EXPECT_NEAR(platform::point_distance(human->x, human->y, cpu->x, cpu->y), 35, 1e-6);
  EXPECT_DOUBLE_EQ(human->hp, human_hp);
  EXPECT_DOUBLE_EQ(cpu->hp, cpu_hp);
}

TEST_F(MeleeTest, APunchClashThatLastsRepeatsPunchOneAndTwo) {
  // Held in the clash states for 100 frames, well within the minigame's 150.
  human->state = cpu->state = S::CHOQUE_FISICO;
  moves::startMoveTimeline(*human, 95);
  steps(1);
  // States and timeline are set again after the first step, so that whatever it changed does not
  // cut the 100 observed frames short.
  human->state = cpu->state = S::CHOQUE_FISICO;
  human->timeline_running = true;
  std::vector<int> seen;
  for (int n = 0; n < 100; ++n) {
    const int before = human->sprite_index;
    steps(1);
    // Only a change of sprite is recorded, so a pose held for several frames counts once.
    if (human->sprite_index != before) seen.push_back(human->sprite_index);
  }
  // Six poses for the opening pass and at least two more, so the loop at the end has something to
  // check.
  ASSERT_GE(seen.size(), 8u);
  // Punches one to four are played once. After that the timeline goes back to one and two and
  // stays with them, so three and four must not appear again.
  const std::vector<int> first = {human->sprite_punch_1, human->sprite_punch_2, human->sprite_punch_3,
                                  human->sprite_punch_4, human->sprite_punch_1, human->sprite_punch_2};
  EXPECT_TRUE(std::equal(first.begin(), first.end(), seen.begin()));
  for (size_t k = first.size(); k < seen.size(); ++k)
    EXPECT_TRUE(seen[k] == human->sprite_punch_1 || seen[k] == human->sprite_punch_2) << k;
}

}  // namespace
