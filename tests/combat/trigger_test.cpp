// Trigger attacks: the ki probe and the punch probe, their success and their misses.
#include <gtest/gtest.h>

#include "combat/hit_masks.h"
#include "energy_fixture.h"

namespace testing_combat {
namespace {

namespace S = combat::FighterState;

// Holds the human in a special move and fires a probe from it, then checks whether the move goes
// on or ends. startMove() brings the move to its first moment; the trigger then puts the caster in
// a wait state and stores the probe's id in golpe. A probe that connects while its caster still
// waits resumes the move and puts the target in a cinematic state; otherwise the move stays ended.
// The count in reached tells the two apart, since it rises to 2 only if the timeline runs on.
class TriggerTest : public EnergyTest {
 protected:
  // The human in its move, held at moment 1 by a probe.
  void startMove() {
    human->activarSpecial(defineHeldMove(900), "");
    steps(11);
    ASSERT_EQ(reached, 1);
    ASSERT_EQ(human->state, S::SPECIAL);
  }
};

TEST_F(TriggerTest, AKiProbeThatConnectsResumesTheMoveAndHoldsTheTarget) {
  startMove();
  combat::generateTriggerKi(*human, ballSprite(), 15);
  EXPECT_EQ(human->state, S::TRIGGER_KI_WAIT);
  EXPECT_FALSE(cpu->is_paused);  // leaving SPECIAL freed the opponent
  // The id is copied, since the probe is gone by the time the result is checked.
  const int probe = human->golpe;
  ASSERT_TRUE(alive(probe));
  EXPECT_EQ(human->getEnergy().back(), probe);
  // Stops on the frame the probe disappears, so the states below are those left by the contact
  // itself.
  const int frames = stepsUntil([&] { return !alive(probe); }, 100);
  ASSERT_GT(frames, 0);
  EXPECT_EQ(human->state, S::SPECIAL);
  EXPECT_TRUE(human->timeline_running);
  EXPECT_EQ(cpu->state, S::DEFENDING_CINEMATIC);
  EXPECT_DOUBLE_EQ(cpu->hp, cpu->max_hp);  // the probe itself deals nothing
  steps(10);
  EXPECT_EQ(reached, 2);  // on from the moment after the trigger
}

TEST_F(TriggerTest, AStillProbeNobodyTouchesEndsTheMove) {
  startMove();
  // Out of reach of a probe that has speed 0, so its life of 20 frames is what ends it.
  cpu->x = 2000;
  combat::generateTriggerKi(*human, ballSprite(), 0, 20);
  const int probe = human->golpe;
  steps(19);
  EXPECT_TRUE(alive(probe));
  EXPECT_EQ(human->state, S::TRIGGER_KI_WAIT);
  // Reaches frame 21, one past the life of 20.
  steps(2);
  EXPECT_FALSE(alive(probe));
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_FALSE(human->timeline_running);
  // Time enough for the next moment to run if the timeline were still going.
  steps(30);
  EXPECT_EQ(reached, 1);
}

TEST_F(TriggerTest, AKiProbeCatchesABlockerButNotAKnockedOutTarget) {
  for (const bool defeat : {false, true}) {
    SCOPED_TRACE(defeat ? "knocked out" : "blocking");
    // Both fighters are reset because the previous round leaves them in the states its probe gave
    // them.
    human->toNormalstate();
    cpu->toNormalstate(true);
    cpu->x = 600;
    cpu->changeState(defeat ? S::DEFEAT : S::BLOCK);
    // At -1 the alarm is idle, so it cannot fire and change the state set above while the probe
    // travels.
    cpu->alarm[combat::PlayerBase::kAlarmNormal] = -1;
    startMove();
    combat::generateTriggerKi(*human, ballSprite(), 20, 40);
    const int probe = human->golpe;
    stepsUntil([&] { return !alive(probe); }, 60);
    EXPECT_EQ(human->state, defeat ? S::VOLANDO : S::SPECIAL);
    EXPECT_EQ(cpu->state, defeat ? S::DEFEAT : S::DEFENDING_CINEMATIC);
  }
}

TEST_F(TriggerTest, AProbeThatConnectsAfterItsCasterWasHitDoesNotResumeTheMove) {
  startMove();
  combat::generateTriggerKi(*human, ballSprite(), 15);
  const int probe = human->golpe;
  // The 200 keeps HURT going through the wait of up to 100 frames below, so a change of state
  // there could only come from the probe.
  human->heridaLeve(0, 0, 200);  // knocked out of the wait before contact
  ASSERT_EQ(human->state, S::HURT);
  ASSERT_GT(stepsUntil([&] { return !alive(probe); }, 100), 0);
  EXPECT_EQ(human->state, S::HURT) << "the probe's end does not cut the caster's stun short";
  EXPECT_NE(cpu->state, S::DEFENDING_CINEMATIC);
  EXPECT_FALSE(human->timeline_running);
  steps(30);
  EXPECT_EQ(reached, 1);
}

TEST_F(TriggerTest, APausedCasterPausesItsProbe) {
  startMove();
  combat::generateTriggerKi(*human, ballSprite(), 15);
  auto* probe = get<combat::KiTrigger>(human->golpe);
  human->pause();
  // Checked without a step: pausing the caster stops the probe at once, and resuming gives back
  // its speed of 15.
  EXPECT_DOUBLE_EQ(probe->speed(), 0);
  human->despause();
  EXPECT_DOUBLE_EQ(probe->speed(), 15);
}

TEST_F(TriggerTest, APunchProbeThatLandsResumesTheMove) {
  startMove();
  cpu->x = human->x + 30;
  combat::generateTriggerPunch(*human, combat::TriggerPunchType::NONE);
  EXPECT_EQ(human->state, S::TRIGGER_PUNCH_WAIT);
  EXPECT_TRUE(get<combat::SpecialHitTriggerCollisioner>(human->golpe));
  // Unlike the ki probe, the punch probe is held in golpe but not listed among the energies.
  EXPECT_TRUE(human->getEnergy().empty());
  steps(3);
  EXPECT_EQ(human->state, S::SPECIAL);
  EXPECT_EQ(cpu->state, S::ATTACKING_CINEMATIC);
  EXPECT_DOUBLE_EQ(human->combo_meter, 5);
}

TEST_F(TriggerTest, APunchProbeOnABlockerEndsTheMove) {
  cpu->x = human->x + 30;
  cpu->changeState(S::BLOCK);
  cpu->alarm[combat::PlayerBase::kAlarmNormal] = -1;
  startMove();
  // A punch probe is stopped by a block, whereas the ki probe above catches a blocker and resumes
  // the move.
  combat::generateTriggerPunch(*human);
  steps(3);
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_EQ(cpu->state, S::BLOCK);
}

}  // namespace
}  // namespace testing_combat
