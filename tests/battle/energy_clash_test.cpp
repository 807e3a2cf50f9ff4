// The beam clash: two beams meeting tip to tip hand stopped copies to the minigame, which the
// pointer and the computer's pushes move and whose end strikes the side that lost the balance.
#include <algorithm>
#include <set>

#include "battle/battle_link.h"
#include "battle/clash_minigames.h"
#include "combat/beam_zone_fixture.h"
#include "combat/special_energy.h"
#include "platform/mathutil.h"

namespace {

using battle::ClashManagerBase;
using battle::EnergyClashManager;
using combat::obj_special_energy;
namespace S = combat::FighterState;

class EnergyClashTest : public testing_combat::BeamZoneTest {
 protected:
  void SetUp() override {
    BeamZoneTest::SetUp();
    battle::installBattleLink(engine);  // the beams' meeting asks the battle for its clash
    cpu->x = 1400;
    human->hp = human->max_hp = 1000;
    for (combat::PlayerBase* f : {human, cpu}) {
      f->faceToEnemy();
      f->angleToEnemy();
    }
  }
  // Both fire at once; steps until the clash starts (the frame count, or -1).
  int fireBoth() {
    const int sprite = engine.sprites().index("spr_spcKi_blue_small");
    mine = combat::dispararEnergiaEspecial(*human, sprite, 35)->id();
    theirs = combat::dispararEnergiaEspecial(*cpu, sprite, 35)->id();
    for (int f = 1; f <= 60; ++f) {
      steps(1);
      if (engine.world().any<EnergyClashManager>()) return f;
    }
    return -1;
  }
  EnergyClashManager* clash() { return engine.world().first<EnergyClashManager>(); }
  obj_special_energy* copy(int id) { return engine.world().get<obj_special_energy>(id); }
  int mine = platform::noone, theirs = platform::noone;
};

TEST_F(EnergyClashTest, TipsThatMeetStartOneClashWithStoppedCopies) {
  const int frame = fireBoth();
  ASSERT_GT(frame, 0);
  EXPECT_EQ(engine.world().count<EnergyClashManager>(), 1) << "both colliders met, one clash";
  EXPECT_EQ(human->state, S::CLASH_ENERGY);
  EXPECT_EQ(cpu->state, S::CLASH_ENERGY);
  EXPECT_FALSE(engine.world().exists(mine));
  EXPECT_FALSE(engine.world().exists(theirs));
  EnergyClashManager* m = clash();
  EXPECT_EQ(m->depth, EnergyClashManager::kDepth);
  EXPECT_NEAR(m->value_to_discount, 1000.0 / 2 / 50, 1e-9);
  auto* left = copy(m->leftEnergy);
  auto* right = copy(m->rightEnergy);
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->usuario, human->id());
  EXPECT_EQ(right->usuario, cpu->id());
  EXPECT_TRUE(left->paused);
  EXPECT_FALSE(left->haceDano);
  // Stopped copies neither grow nor hit, and are nobody's listed energy.
  const double length = left->kiSpeed;
  steps(5);
  EXPECT_DOUBLE_EQ(left->kiSpeed, length);
  EXPECT_TRUE(human->energy_list.empty());
}

TEST_F(EnergyClashTest, APointerPressPushesTheLeftEnergyOnAndTheRightBack) {
  ASSERT_GT(fireBoth(), 0);
  EnergyClashManager* m = clash();
  m->alarm[ClashManagerBase::kAlarmPush] = -1;
  auto* left = copy(m->leftEnergy);
  auto* right = copy(m->rightEnergy);
  // Its first push came in the frame it started.
  EXPECT_DOUBLE_EQ(m->balance_power_actual, 49);
  const double l0 = left->kiSpeed, r0 = right->kiSpeed, v = m->value_to_discount;
  engine.input().mouseButton(platform::mb::left, true);
  steps(1);
  EXPECT_DOUBLE_EQ(m->balance_power_actual, 50);
  EXPECT_DOUBLE_EQ(left->kiSpeed, l0 + v);
  EXPECT_DOUBLE_EQ(right->kiSpeed, r0 - v);
  engine.input().mouseButton(platform::mb::left, false);
  steps(1);
  // Keys and pads do not count here.
  key(battle::PowerClashManager::kKeyZ, true);
  steps(1);
  EXPECT_DOUBLE_EQ(m->balance_power_actual, 50);
}

TEST_F(EnergyClashTest, TheComputerPushesEveryFiveToFourteenFramesWhateverTheDifficulty) {
  g().battle_data.dificult = 2;
  ASSERT_GT(fireBoth(), 0);
  EnergyClashManager* m = clash();
  std::set<int> gaps;
  int last = -1;
  double balance = m->balance_power_actual;
  for (int f = 0; f < EnergyClashManager::kLength - 2; ++f) {
    steps(1);
    if (m->balance_power_actual != balance) {
      balance = m->balance_power_actual;
      if (last >= 0) gaps.insert(f - last);
      last = f;
    }
  }
  ASSERT_FALSE(gaps.empty());
  EXPECT_GE(*gaps.begin(), 5);
  EXPECT_LE(*gaps.rbegin(), 14);
}

TEST_F(EnergyClashTest, TheSideHoldingTheBalanceStrikesAndTheCopiesEnd) {
  struct Case {
    double balance;
    bool player_wins;
  };
  for (const Case c : {Case{50, true}, Case{49.5, false}}) {
    SCOPED_TRACE(c.balance);
    resetPair(400, 1400);
    ASSERT_GT(fireBoth(), 0);
    EnergyClashManager* m = clash();
    m->alarm[ClashManagerBase::kAlarmPush] = -1;
    m->balance_power_actual = c.balance;
    const int left = m->leftEnergy, right = m->rightEnergy;
    const double human_hp = human->hp, cpu_hp = cpu->hp;
    steps(EnergyClashManager::kLength);
    ASSERT_FALSE(engine.world().any<EnergyClashManager>());
    EXPECT_FALSE(engine.world().exists(left));
    EXPECT_FALSE(engine.world().exists(right));
    combat::PlayerBase& winner = c.player_wins ? *human : *cpu;
    combat::PlayerBase& loser = c.player_wins ? *cpu : *human;
    EXPECT_DOUBLE_EQ(loser.hp, (c.player_wins ? cpu_hp : human_hp) - 50);
    EXPECT_DOUBLE_EQ(winner.hp, c.player_wins ? human_hp : cpu_hp);
    EXPECT_EQ(winner.state, S::VOLANDO);
    EXPECT_EQ(loser.state, S::HIPERDAMAGED_SPECIAL);
  }
}

TEST_F(EnergyClashTest, AClashRequestedWhileTheOpponentIsInOneChangesNothing) {
  const int sprite = engine.sprites().index("spr_spcKi_blue_small");
  combat::dispararEnergiaEspecial(*human, sprite, 35);
  combat::dispararEnergiaEspecial(*cpu, sprite, 35);
  cpu->state = S::CLASH_ENERGY;
  human->activarChoqueEnergy();
  EXPECT_EQ(human->state, S::SPECIAL_LAUNCHING_ENERGY);
  EXPECT_FALSE(engine.world().any<EnergyClashManager>());
  cpu->state = S::SPECIAL_LAUNCHING_ENERGY;
  cpu->activarChoqueEnergy();
  EXPECT_FALSE(engine.world().any<EnergyClashManager>()) << "the computer's fighter never starts one";
  human->activarChoqueEnergy();
  EXPECT_TRUE(engine.world().any<EnergyClashManager>());
}

// Once the tips meet, no beam of either fighter hits any more and both stay in the clash until it
// is decided, even when a fighter was not in its launching state as the clash began: one whose
// beam went on after it left that state (a frozen fighter is let go into the state it had before
// it was frozen). The decision then deals its 50 alone. Either side's beam may be the one.
TEST_F(EnergyClashTest, NothingHurtsEitherFighterUntilTheClashIsDecided) {
  for (const bool computers_beam : {true, false}) {
    SCOPED_TRACE(computers_beam ? "the computer's beam outlives its state" : "the human's beam outlives its state");
    resetPair(400, 1400);
    human->hp = cpu->hp = 1000;
    const int sprite = engine.sprites().index("spr_spcKi_blue_small");
    mine = combat::dispararEnergiaEspecial(*human, sprite, 35)->id();
    theirs = combat::dispararEnergiaEspecial(*cpu, sprite, 35)->id();
    (computers_beam ? cpu : human)->state = S::VOLANDO;
    int guard = 0;
    while (!clash() && guard++ < 200) steps(1);
    ASSERT_NE(clash(), nullptr);
    EXPECT_FALSE(engine.world().exists(mine));
    EXPECT_FALSE(engine.world().exists(theirs));
    clash()->alarm[ClashManagerBase::kAlarmPush] = -1;
    clash()->balance_power_actual = 50;  // the player's
    int held = 0;
    for (int f = 0; f < EnergyClashManager::kLength - 2; ++f) {
      steps(1);
      held += human->state == S::CLASH_ENERGY && cpu->state == S::CLASH_ENERGY;
    }
    EXPECT_EQ(held, EnergyClashManager::kLength - 2) << "both held in the clash";
    EXPECT_DOUBLE_EQ(human->hp, 1000);
    EXPECT_DOUBLE_EQ(cpu->hp, 1000);
    steps(5);
    ASSERT_FALSE(engine.world().any<EnergyClashManager>());
    EXPECT_DOUBLE_EQ(cpu->hp, 1000 - 50) << "the clash's blow, nothing more";
    EXPECT_DOUBLE_EQ(human->hp, 1000);
    EXPECT_FALSE(engine.world().any<obj_special_energy>()) << "no beam left over";
  }
}

}  // namespace
