// The combo manager: the punch strings and their timing, the blows they name, the masks at the
// moment of impact, the small ki blast, the charged punch and the ping-pong chain.
#include <gtest/gtest.h>

#include "combat/buffs.h"
#include "combat/hit_masks.h"
#include "combat/stats_manager.h"
#include "melee_fixture.h"

namespace {

using testing_combat::MeleeTest;
using namespace combat;
namespace S = FighterState;

constexpr int kZ = 90, kX = 88;

// Returns the last live mask visited, or null when there is none. Destroyed masks are skipped, and
// the heavier obj_mask_hit_2 is found too, so callers tell the kinds apart with is<>.
obj_mask_hit_1* liveMask(platform::World& world) {
  obj_mask_hit_1* found = nullptr;
  world.each<obj_mask_hit_1>([&](obj_mask_hit_1& m) {
    if (m.alive()) found = &m;
  });
  return found;
}

// Counts are frames of the punch, the frame it is thrown in being the first.
TEST_F(MeleeTest, AComboPunchHasItsMaskBackToFlightAndEmptyListAtTheFramesOfD) {
  // Near enough for the punch to land, since the frame of the mask is read from the opponent's
  // lost hit points.
  cpu->x = human->x + 30;
  tap(kZ);
  ASSERT_EQ(human->state, S::PUNCH);
  EXPECT_EQ(combo().combo_list, "P");
  EXPECT_EQ(human->sprite_index, human->sprite_punch_1);
  EXPECT_EQ(combo().hits_thrown, 1);
  int mask_at = -1, flight_at = -1, empty_at = -1;
  // Starts at 2 because the tap used frame 1. Each variable keeps the first frame its condition
  // held, and -1 means it has not happened yet.
  for (int n = 2; n <= 20; ++n) {
    steps(1);
    if (mask_at < 0 && cpu->hp < 1000) mask_at = n;
    if (flight_at < 0 && human->state == S::VOLANDO) flight_at = n;
    if (empty_at < 0 && combo().combo_list.empty()) empty_at = n;
  }
  // D is 8 here: 0.8 x 8 = 6.4 rounds to 6, and the hit shows one frame later. Flight returns at D
  // = 8 and the list empties at D + 7 = 15.
  EXPECT_EQ(mask_at, 6 + 1) << "the mask comes at 0.8 x D, rounded, and lands in its first step";
  EXPECT_EQ(human->getHitsCounter(), 1);
  EXPECT_EQ(flight_at, 8);
  EXPECT_EQ(empty_at, 15);
  EXPECT_EQ(combo().hits_thrown, 0) << "cleared D frames after the punch";
}

TEST_F(MeleeTest, AReleaseAfterThePunchContinuesTheComboWithinSevenFramesElseRestartsIt) {
  struct Case {
    int wait_after_end;  // frames after the fighter is back in flight
    const char* list;
    int sprite_slot;
  };
  // A wait of 3 falls inside the seven frames and gives the second punch; 8 falls outside, so the
  // string starts over.
  const Case cases[] = {{3, "PP", 2}, {8, "P", 1}};
  for (const Case& c : cases) {
    // An alarm left from the case before could empty the new string, so the list and the alarms
    // are cleared together.
    combo().combo_list.clear();
    combo().alarm.fill(-1);
    tap(kZ);
    ASSERT_EQ(human->state, S::PUNCH);
    tap(kZ);  // during the punch: not seen
    EXPECT_EQ(combo().combo_list, "P");
    ASSERT_GT(stepsUntil([&] { return human->state == S::VOLANDO; }), 0);
    // Steps 1 frame for a wait of 3 and 6 for a wait of 8; a case below 2 would ask for a negative
    // count.
    steps(c.wait_after_end - 2);
    tap(kZ);
    EXPECT_EQ(combo().combo_list, c.list) << c.wait_after_end;
    EXPECT_EQ(human->sprite_index, c.sprite_slot == 2 ? human->sprite_punch_2 : human->sprite_punch_1);
    stepsUntil([&] { return combo().combo_list.empty() && human->state == S::VOLANDO; });
  }
}

TEST_F(MeleeTest, EightPunchesCycleTheSpritesAndTheEighthHitsHarderAndLocksPunching) {
  // The four sprites repeat, so punch k uses slot k % 4 and the fifth starts again at the first.
  const int expected[] = {human->sprite_punch_1, human->sprite_punch_2, human->sprite_punch_3, human->sprite_punch_4,
                          human->sprite_punch_1, human->sprite_punch_2, human->sprite_punch_3, human->sprite_punch_4};
  cpu->x = 2000;  // out of reach: the masks land on nothing
  for (int k = 0; k < 8; ++k) {
    combo().add_combo_to_list("P");
    EXPECT_EQ(human->sprite_index, expected[k]) << k;
    EXPECT_EQ(combo().punch_power, k == 7 ? 4 : 1) << k;
    // No wait after the eighth: the punch lock's alarm is read at its full 20, before any frame
    // counts it down.
    if (k < 7) stepsUntil([&] { return human->state == S::VOLANDO; });
  }
  EXPECT_FALSE(human->canPunch);
  EXPECT_EQ(human->alarm[PlayerBase::kAlarmPunch], 20);
  // Fires the impact alarm by hand, so the mask exists at once and its fields are read before it
  // has moved.
  combo().onAlarm(ComboManager::kAlarmImpact);
  obj_mask_hit_1* mask = liveMask(engine.world());
  ASSERT_NE(mask, nullptr);
  EXPECT_FALSE(mask->is<obj_mask_hit_2>());
  EXPECT_DOUBLE_EQ(mask->_speed_direction, 8);
  stepsUntil([&] { return combo().combo_list.empty(); });
  combo().add_combo_to_list("P");
  EXPECT_EQ(combo().combo_list, "P") << "the list emptied at D + 7; the next punch starts anew";
}

TEST_F(MeleeTest, TheMomentOfImpactSpawnsTheMaskOfThePunchsPower) {
  struct Case {
    int power;
    bool heavy;
    double speed;
    bool straight_up;
    bool delay;
  };
  // Powers 1 and 4 give the light mask and differ in speed; 2 and 3 give the heavy one. Only 2
  // sets the delay, and only 3 aims straight up instead of along directionForHit().
  const Case cases[] = {
      {1, false, 4, false, false}, {4, false, 8, false, false}, {2, true, 25, false, true}, {3, true, 8, true, false}};
  for (const Case& c : cases) {
    // Power 2 leaves delay set, which would fail the row after it.
    combo().delay = false;
    combo().punch_power = c.power;
    combo().onAlarm(ComboManager::kAlarmImpact);
    obj_mask_hit_1* mask = liveMask(engine.world());
    ASSERT_NE(mask, nullptr) << c.power;
    EXPECT_EQ(mask->is<obj_mask_hit_2>(), c.heavy) << c.power;
    EXPECT_DOUBLE_EQ(mask->_speed_direction, c.speed) << c.power;
    EXPECT_DOUBLE_EQ(mask->target_direction, c.straight_up ? 90 : human->directionForHit()) << c.power;
    EXPECT_EQ(mask->objetivo, cpu->id());
    EXPECT_EQ(combo().delay, c.delay) << c.power;
    EXPECT_GT(mask->x, human->x) << "in front of the fist";
    // Otherwise the next row's liveMask could return this one.
    mask->destroy();
  }
}

TEST_F(MeleeTest, TheMasksDamageIsThePunchDamageWithTheAttackBuffs) {
  auto* stats = engine.world().get<StatsManager>(human->stats_manager);
  ASSERT_NE(stats, nullptr);
  // Read before the buff is added, so the mask must show exactly 7 more than the plain punch
  // damage.
  const double base = stats->getPunchDamage();
  stats->addPowerBuff(crearBufferPower(BuffStat::ATK, 7));
  combo().punch_power = 1;
  combo().onAlarm(ComboManager::kAlarmImpact);
  obj_mask_hit_1* mask = liveMask(engine.world());
  ASSERT_NE(mask, nullptr);
  EXPECT_DOUBLE_EQ(mask->damage, base + 7);
  EXPECT_DOUBLE_EQ(base, human->stats.attack);
}

TEST_F(MeleeTest, TheAttackSpeedBuffsShortenThePunchToNoLessThanOneFrame) {
  auto* stats = engine.world().get<StatsManager>(human->stats_manager);
  stats->addPowerBuff(crearBufferPower(BuffStat::ATK_SPD, 3));
  EXPECT_EQ(combo().punchDuration(), 5);
  // Buffs add up: 8 - 3 = 5 above, and now 8 - 33 would be below zero, so the duration stops at 1.
  stats->addPowerBuff(crearBufferPower(BuffStat::ATK_SPD, 30));
  EXPECT_EQ(combo().punchDuration(), 1);
}

TEST_F(MeleeTest, TheKiKeyFiresASmallBlastOnlyWithTheKiAndOnePressIsOneLetter) {
  struct Case {
    double ki, ki_after;
    bool reset;
  };
  // With 1 ki nothing is spent, yet the letter still joins the string. Ki equal to the cost is
  // enough and ends at 0, and only then is the list's alarm set.
  const Case cases[] = {{1, 1, false}, {static_cast<double>(human->ki_small_cost), 0, true}};
  for (const Case& c : cases) {
    combo().combo_list.clear();
    combo().alarm.fill(-1);
    human->ki = c.ki;
    tap(kX);
    EXPECT_EQ(combo().combo_list, "K");
    EXPECT_NEAR(human->ki, c.ki_after, 1e-9) << c.ki;
    EXPECT_EQ(combo().alarm[ComboManager::kAlarmList] > 0, c.reset) << c.ki;
  }
}

TEST_F(MeleeTest, HoldingThePunchKeyThrowsTheChargedPunchAndItsStringIsResetWhenItsBlowEnds) {
  cpu->x = 3000;  // a miss: a hit would open the enemy to ping-pong
  key(kZ, true);
  steps(ComboManager::kHoldThreshold + 1);
  EXPECT_NE(engine.world().find(combo().charge_effect), nullptr) << "the flash shows on the 15th held frame";
  key(kZ, false);
  // The release is acted on in this step; until then the key only charges.
  steps(1);
  EXPECT_EQ(human->state, S::HIPER_PUNCH);
  EXPECT_EQ(combo().combo_list, ComboManager::kChargedPunch);
  EXPECT_EQ(combo().hits_thrown, 0) << "the charged punch counts no punch";
  stepsUntil([&] { return human->state == S::VOLANDO; });
  // The wait is bounded, so the check after it is what fails if the string stays. A string left
  // behind would join the next punch and keep it from being thrown.
  stepsUntil([&] { return combo().combo_list.empty(); }, 5);
  EXPECT_TRUE(combo().combo_list.empty());
  combo().add_combo_to_list("P");
  EXPECT_EQ(human->state, S::PUNCH) << "the next punch is thrown";
}

TEST_F(MeleeTest, AStringNoEntryNamesThrowsNothingAndIsDroppedTwoFramesLater) {
  // Without ki the two K inputs fire no blast, leaving only their letters: the string becomes KKP,
  // which names no blow.
  human->ki = 0;
  combo().add_combo_to_list("K");
  combo().add_combo_to_list("K");
  combo().add_combo_to_list("P");
  EXPECT_EQ(human->state, S::VOLANDO);
  EXPECT_EQ(stepsUntil([&] { return combo().combo_list.empty(); }), 2);
}

TEST_F(MeleeTest, NinePunchInputsOnAVulnerableEnemyMakeAPingPongChainOfEightHitsAndTheEnd) {
  cpu->activatePingPongTime();
  const double hp = cpu->hp;
  for (int k = 0; k < 9; ++k) {
    // The opponent is opened once, before the loop, so this also checks that the chain keeps it
    // open from one input to the next.
    ASSERT_TRUE(cpu->vulnerable_to_pingpong) << k;
    combo().add_combo_to_list("P");
    // Inputs 0 to 7 run the start timeline and count 1 to 8; the ninth runs the end timeline and
    // puts the count back to 0.
    EXPECT_EQ(combo().timeline_index, k < 8 ? ComboManager::kPingPongInit : ComboManager::kPingPongEnd);
    EXPECT_EQ(combo().actual_pingpong_combo, k < 8 ? k + 1 : 0);
    EXPECT_TRUE(combo().combo_list.empty()) << "a ping-pong input joins no string";
    steps(20);
  }
  // Nine hits of 15 take 135 hit points, the last hit costing the same as the others.
  EXPECT_DOUBLE_EQ(cpu->hp, hp - 9 * 15);
  steps(20);
  EXPECT_EQ(human->getTotalHits(), 0) << "the streak cleared 20 frames after the last hit";
}

// The combo counter shows the damage of each ping-pong hit, the start hits' and the end hit's.
TEST_F(MeleeTest, APingPongHitCountsItsDamageOnTheComboCounter) {
  for (const int done_before : {0, 8}) {
    // The streak of the case before must have cleared, or its hit would be added to the totals of
    // 1 and 15 expected below.
    stepsUntil([&] { return human->getTotalHits() == 0 && human->state == S::VOLANDO; });
    cpu->changeState(S::VOLANDO);
    cpu->activatePingPongTime();
    // Setting the count to 8 makes the next input the ninth, so the end hit is tested without
    // playing the eight before it.
    combo().actual_pingpong_combo = done_before;
    const double hp = cpu->hp;
    combo().add_combo_to_list("P");
    ASSERT_EQ(combo().timeline_index, done_before < 8 ? ComboManager::kPingPongInit : ComboManager::kPingPongEnd);
    steps(16);
    EXPECT_DOUBLE_EQ(cpu->hp, hp - 15) << done_before;
    EXPECT_EQ(human->getTotalHits(), 1) << done_before;
    EXPECT_DOUBLE_EQ(human->getTotalDamage(), 15) << done_before;
  }
}

TEST_F(MeleeTest, APingPongStartedOnAFighterRunningOneStopsIt) {
  human->activatePingPongTime();
  cpuCombo().add_combo_to_list("P");
  ASSERT_TRUE(cpuCombo().timeline_running);
  // The first chain opened the human; closing that leaves the opponent as the only open fighter
  // when the human starts his own chain.
  human->vulnerable_to_pingpong = false;
  cpu->activatePingPongTime();
  combo().add_combo_to_list("P");
  steps(1);
  EXPECT_FALSE(cpuCombo().timeline_running);
  EXPECT_EQ(cpu->state, S::RECEIVING_PING_PONG);
}

TEST_F(MeleeTest, TheComboOverrideIsChosenForIndice13Only) {
  EXPECT_TRUE(static_cast<bool>(createComboManagerForId(13)));
  EXPECT_FALSE(static_cast<bool>(createComboManagerForId(12)));
  // The override is consulted first, and as P does not form its string the ordinary punch follows.
  combo().script_combo_character = createComboManagerForId(13);
  combo().add_combo_to_list("P");
  EXPECT_EQ(human->state, S::PUNCH) << "no input forms its string, so punches go on as ever";
}

}  // namespace

namespace {

using testing_combat::MeleeTest;
using namespace combat;

// Gives the computer's fighter a combo_manager_cpu, linked both ways: the manager's delegate names
// the fighter and the fighter's _combo_manager names the manager. The base SetUp has to run first,
// since it makes the fighter. At x 3000 the blows reach nobody, so no hit disturbs the string.
class CpuBlowTest : public MeleeTest {
 protected:
  void SetUp() override {
    MeleeTest::SetUp();
    // The computer's own kind of manager in place of the fixture's.
    auto* combo = engine.world().create<combo_manager_cpu>(cpu->x, cpu->y);
    combo->delegate = cpu->id();
    cpu->_combo_manager = combo->id();
    cpu->x = 3000;
  }
  combo_manager_cpu& cpuManager() { return *engine.world().get<combo_manager_cpu>(cpu->_combo_manager); }
};

TEST_F(CpuBlowTest, TheComputersFirstTwoBlowsAreAlwaysPunchesChosenOnTheNextFrame) {
  cpuManager().executePunch();
  EXPECT_TRUE(cpuManager().combo_list.empty()) << "an empty list never teleports; the blow waits a frame";
  steps(1);
  EXPECT_EQ(cpuManager().combo_list, "P");
  EXPECT_EQ(cpu->state, FighterState::PUNCH);
  stepsUntil([&] { return cpu->state == FighterState::VOLANDO; });
  // The first blow is over but its letter is still listed, so this one must join it and make two.
  cpuManager().executePunch();
  steps(1);
  EXPECT_EQ(cpuManager().combo_list.size(), 2u);
}

TEST_F(CpuBlowTest, NoBlowIsChosenOutsideTheFreeStates) {
  cpuManager().executePunch();
  // The block comes after the request and before the frame that chooses, so the state that counts
  // is the one at the choice.
  cpu->changeState(FighterState::BLOCK);
  steps(1);
  EXPECT_TRUE(cpuManager().combo_list.empty());
}

}  // namespace
