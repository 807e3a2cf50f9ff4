// Stat buffs summed by the stats manager, their count-down and icons; status conditions.
#include <gtest/gtest.h>

#include <memory>

#include "combat/buffs.h"
#include "combat/condition_player_manager.h"
#include "combat/stats_manager.h"
#include "fighter_fixture.h"
#include "platform/draw.h"

namespace {

using testing_combat::FighterTest;
using namespace combat;
namespace S = FighterState;

// Exercises buff records and the managers that hold a fighter's stat buffs and conditions. The
// record test needs no fighter; both fixtures spawn a pair, then find the human's manager by the
// id stored on the fighter, so spawning has to come first. The stat tests add records and read
// totals, derived values, log lines or draw commands. The condition tests start a condition and
// check that the fighter's state and the manager's state move together. Time passes only through
// steps(), so frame counts here are exact.
TEST(Buffs, AMissingEffectTypeFollowsTheSignAndPermanentBuffsHaveNoTime) {
  EXPECT_EQ(crearBufferPower(BuffStat::ATK, -3, 120).effect_type, BuffEffect::DOWN);
  // Zero counts as UP, so only a negative value gives DOWN when no effect is passed.
  EXPECT_EQ(crearBufferPower(BuffStat::ATK, 0, 120).effect_type, BuffEffect::UP);
  // An explicit effect wins over the sign of the value.
  EXPECT_EQ(crearBufferPower(BuffStat::ATK, -3, 120, BuffEffect::UP).effect_type, BuffEffect::UP);
  const BuffRecord permanent = crearBufferPowerPermanente(BuffStat::ATK_SPD, 1);
  // A time of -1 marks a buff that does not count down; other tests pass -1 to crearBufferPower
  // for the same result.
  EXPECT_EQ(permanent.time, -1);
  EXPECT_EQ(permanent.stat, BuffStat::ATK_SPD);
}

class StatsTest : public FighterTest {
 protected:
  void SetUp() override {
    spawnPair();
    stats = engine.world().get<StatsManager>(human->stats_manager);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the pointer
    // unchecked.
    ASSERT_NE(stats, nullptr);
  }
  StatsManager* stats = nullptr;
};

TEST_F(StatsTest, BuffsAddUpIntoTheDerivedValuesWithTheirFloors) {
  // Read before any buff is added, so the check below is relative to the fighter's own attack: 2 -
  // 3 = -1 takes one point off it.
  const double attack = human->stats.attack;
  stats->addPowerBuff(crearBufferPower(BuffStat::ATK, 2, -1));
  stats->addPowerBuff(crearBufferPower(BuffStat::ATK, -3, -1));
  EXPECT_EQ(stats->getStatTotal(BuffStat::ATK), -1);
  EXPECT_EQ(stats->getPunchDamage(), attack - 1);
  stats->addPowerBuff(crearBufferPower(BuffStat::ATK_SPD, 10, -1));
  EXPECT_EQ(stats->getAttackSpeedValue(8), 1) << "never below one frame";
  stats->addPowerBuff(crearBufferPower(BuffStat::KI_CHG, -1, -1));
  EXPECT_EQ(stats->getKiChargeRate(0.5), 0) << "charging stops; it does not drain";
  stats->addPowerBuff(crearBufferPower(BuffStat::KI_DMG, 4, -1));
  EXPECT_EQ(stats->getKiDamage(), human->stats.ki_attack + 4);

  // Indices outside the stat range are refused with a null handle, and reading such a total gives
  // 0 instead of failing.
  EXPECT_EQ(stats->addPowerBuff(crearBufferPower(10, 5, -1)), nullptr);
  EXPECT_EQ(stats->addPowerBuff(crearBufferPower(-1, 5, -1)), nullptr);
  EXPECT_EQ(stats->getStatTotal(12), 0);
  // Two ATK buffs plus one each of ATK_SPD, KI_CHG and KI_DMG; the two refused adds left nothing
  // behind.
  EXPECT_EQ(stats->active_buffs.size(), 5u);
}

TEST_F(StatsTest, HandlesAreTheBuffsThemselvesNotEqualFields) {
  const BuffRecord record = crearBufferPower(BuffStat::DEF, 5, -1);
  BuffHandle first = stats->addPowerBuff(record);
  // The same record added twice gives two separate entries, each with its own handle.
  BuffHandle second = stats->addPowerBuff(record);
  stats->removePowerBuff(first);
  ASSERT_EQ(stats->active_buffs.size(), 1u);
  EXPECT_EQ(stats->active_buffs[0], second);
  EXPECT_EQ(stats->getStatTotal(BuffStat::DEF), 5);
  // This handle was removed above. Removing it again must not take out its twin, which has the
  // same fields.
  stats->removePowerBuff(first);
  stats->removePowerBuff(nullptr);
  stats->setBuffValue(first, 50);
  // A new pointer with equal fields is not in the list. If handles were matched by value, this
  // call would find the second buff and the total would become 50.
  stats->setBuffValue(std::make_shared<BuffRecord>(record), 50);
  EXPECT_EQ(stats->getStatTotal(BuffStat::DEF), 5) << "a missing handle does nothing";
  stats->setBuffValue(second, 7);
  EXPECT_EQ(stats->getStatTotal(BuffStat::DEF), 7);
}

TEST_F(StatsTest, TimedBuffsExpireOnTheirFrameAndARebuildIsLoggedOncePerChange) {
  stats->addPowerBuff(crearBufferPower(BuffStat::SPD, 1, 3));
  stats->addPowerBuff(crearBufferPower(BuffStat::SPD, 2, 0));
  stats->addPowerBuff(crearBufferPowerPermanente(BuffStat::SPD, 4));
  // 1 + 2 + 4: the buff of time 0 still counts until a frame has passed.
  EXPECT_EQ(stats->getStatTotal(BuffStat::SPD), 7);
  steps(1);
  EXPECT_EQ(stats->getStatTotal(BuffStat::SPD), 5) << "a buff of time 0 lasts one frame";
  steps(1);
  EXPECT_EQ(stats->getStatTotal(BuffStat::SPD), 5);
  // Third frame: the buff of 1 goes and leaves the permanent 4. The check after the second frame
  // proves it did not go early.
  steps(1);
  EXPECT_EQ(stats->getStatTotal(BuffStat::SPD), 4) << "a buff of time 3 lasts three frames";
  steps(100);
  EXPECT_EQ(stats->getStatTotal(BuffStat::SPD), 4);

  BuffHandle ramp = stats->addPowerBuff(crearBufferPowerPermanente(BuffStat::KI, 1));
  const int before = loggedCount("[StatsManager] Rebuild buff totals for ");
  // Only the first call changes the value, from 1 to 2. The other 29 write 2 again and must not
  // cause another logged rebuild.
  for (int i = 0; i < 30; ++i) stats->setBuffValue(ramp, 2);
  EXPECT_EQ(loggedCount("[StatsManager] Rebuild buff totals for "), before + 1);
}

TEST_F(StatsTest, TheIconRowShowsNonZeroTotalsWithArrowsByTheirSign) {
  auto recorder = std::make_unique<platform::RecordingRenderer>();
  // The raw pointer is taken before the move, because the unique_ptr is empty afterwards and the
  // recorded commands are read through it below.
  platform::RecordingRenderer* rec = recorder.get();
  engine.setRenderer(std::move(recorder));
  stats->addPowerBuff(crearBufferPower(BuffStat::ATK, 2, -1));
  stats->addPowerBuff(crearBufferPower(BuffStat::ATK, -3, -1));
  stats->addPowerBuff(crearBufferPower(BuffStat::DEF, 5, -1));
  stats->addPowerBuff(crearBufferPower(BuffStat::DEF, -5, -1));  // cancels: no icon
  stats->addPowerBuff(crearBufferPower(BuffStat::KI_CHG, 1, -1));
  steps(1);
  const int icons = engine.sprites().index("spr_buffer_stat");
  const int arrow = engine.sprites().index("spr_hud_arrow");
  std::vector<std::pair<double, double>> icon_at;  // x, frame
  std::vector<double> arrow_angles;
  // Commands are read in the order they were drawn, so the position in each vector also checks the
  // order of the icons.
  for (const auto& c : rec->commands()) {
    if (c.sprite == icons) icon_at.emplace_back(c.x, c.frame);
    if (c.sprite == arrow) arrow_angles.push_back(c.angle);
  }
  // Three stats have buffs but only two have a total other than zero, since DEF is 5 - 5 = 0.
  ASSERT_EQ(icon_at.size(), 2u);
  EXPECT_EQ(icon_at[0], std::make_pair(240.0, 0.0)) << "ATK first, on the left for side 0";
  EXPECT_EQ(icon_at[1], std::make_pair(298.0, 2.0)) << "KI CHG next: the cancelled DEF closes up";
  // ATK totals 2 - 3 = -1 and its arrow is turned to 180; KI_CHG totals 1 and its arrow stays at
  // 0.
  EXPECT_EQ(arrow_angles, (std::vector<double>{180, 0}));
}

class ConditionTest : public FighterTest {
 protected:
  void SetUp() override {
    spawnPair();
    // Flight is the state the tests expect the fighter to return to when a condition runs out.
    human->changeState(S::VOLANDO);
    conditions = engine.world().get<ConditionPlayerManager>(human->condition_manager);
    ASSERT_NE(conditions, nullptr);
  }
  ConditionPlayerManager* conditions = nullptr;
};

TEST_F(ConditionTest, AStunHoldsTheFighterForItsFramesThenItFliesAgain) {
  // Set moving first, so that the speed of 0 below shows that the stun stopped the fighter.
  human->motionSet(0, 4);
  conditions->startCondition(ConditionType::STUNNED, 60);
  EXPECT_EQ(human->state, S::IN_CONDITION);
  EXPECT_EQ(human->speed(), 0);
  EXPECT_EQ(conditions->state, ConditionType::STUNNED);
  // Frame 59 still holds and frame 60 releases, which pins the length with no frame of slack.
  steps(59);
  EXPECT_EQ(human->state, S::IN_CONDITION);
  steps(1);
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_EQ(conditions->state, ConditionType::NONE);
}

TEST_F(ConditionTest, ASecondConditionReplacesTheFirstAndRestartsItsTimer) {
  conditions->startCondition(ConditionType::STUNNED, 20);
  steps(10);
  human->gravity = 0.5;
  // Counted after the first condition has begun. The fighter is already IN_CONDITION, so the
  // second start must not log another change.
  const int changes = loggedCount("cambia estado de");
  conditions->startCondition(ConditionType::CONFUSED, 20);
  EXPECT_EQ(loggedCount("cambia estado de"), changes) << "the state change is not repeated";
  EXPECT_EQ(conditions->state, ConditionType::CONFUSED);
  EXPECT_EQ(human->gravity, 0) << "confusion stops gravity too";
  // Counted from the second start: 19 + 1 = 20 frames. The first timer had 10 frames left and
  // would have ended the hold halfway through these.
  steps(19);
  EXPECT_EQ(human->state, S::IN_CONDITION);
  steps(1);
  EXPECT_EQ(human->state, S::VOLANDO);
}

TEST_F(ConditionTest, LeavingTheConditionByAnyChangeEndsItAndAKnockedOutFighterTakesNone) {
  conditions->startCondition(ConditionType::STUNNED, 60);
  // No frame is stepped here: the change of state itself has to clear the condition.
  human->changeState(S::HURT);
  EXPECT_EQ(conditions->state, ConditionType::NONE);

  // A winner refuses a condition just as a defeated fighter does, and neither final state is
  // overwritten.
  for (int final_state : {S::DEFEAT, S::WINNER}) {
    human->changeState(final_state);
    conditions->startCondition(ConditionType::STUNNED, 60);
    EXPECT_EQ(human->state, final_state);
    EXPECT_EQ(conditions->state, ConditionType::NONE);
  }
}

}  // namespace
