// The computer with the energies in the arena: it sees real small blasts coming, pays for
// specials only when they play, keeps its volley going and never hovers idle within reach.
#include <gtest/gtest.h>

#include "combat/ki_small.h"
#include "combat/repeat_energy.h"
#include "energy_fixture.h"

namespace testing_combat {
namespace {

using namespace combat;
namespace S = FighterState;
namespace A = AiState;

class CpuEnergyTest : public EnergyTest {
 protected:
  void SetUp() override {
    EnergyTest::SetUp();
    ai = static_cast<obj_control_cpu*>(cpu);
    ai->ENABLED_CPU = true;
    registerSmallKiForThreatScan();
  }
  obj_control_cpu* ai = nullptr;
};

TEST_F(CpuEnergyTest, TheThreatScanSeesTheHumansSmallBlast) {
  human->x = ai->x - 200;
  human->dispararKiPequeno();
  const ProjectileThreat threat = ai->getIncomingProjectileThreat();
  ASSERT_TRUE(threat.found);
  EXPECT_EQ(threat.type, "small_ki");
  EXPECT_EQ(threat.projectile, human->rafagaKi);
  EXPECT_LE(threat.time_to_impact, 10);  // 30 px a frame or more: never evaded, only blocked
}

TEST_F(CpuEnergyTest, ASpecialThatCannotPlayCostsTheComputerNothing) {
  ai->special_1 = {4321, "Nada", 35};
  ai->special_2 = {4322, "Nada", 35};
  ai->ki = 50;
  ai->ki_small_cost = 1000;  // no blasts
  ai->ki_config.can_charge = false;
  ai->dificult = 2;
  human->x = ai->x - 300;
  for (int n = 0; n < 200; ++n) {
    ai->state_ia = A::NONE;
    ai->change_state_ia(A::FREE);
    if (ai->state != S::VOLANDO) ai->toNormalstate();
  }
  EXPECT_GT(loggedCount("move timeline 432"), 0);
  EXPECT_DOUBLE_EQ(ai->ki, 50);
}

TEST_F(CpuEnergyTest, AnUltimateThatCannotPlayKeepsTheRage) {
  ai->ultimate = {4323, "Nada", 40};
  ai->volmunMode = true;
  ai->ki = 70;
  ai->ki_small_cost = 1000;  // no blasts
  human->x = ai->x - 300;
  for (int n = 0; n < 50 && loggedCount("move timeline 4323") == 0; ++n) {
    ai->state_ia = A::NONE;
    ai->change_state_ia(A::FREE);
    if (ai->state != S::VOLANDO) ai->toNormalstate();
  }
  ASSERT_GT(loggedCount("move timeline 4323"), 0);
  EXPECT_TRUE(ai->volmunMode);
  EXPECT_DOUBLE_EQ(ai->ki, 70);
}

TEST_F(CpuEnergyTest, WithinReachButOutOfPunchRangeItClosesIn) {
  ai->ki = 0;
  ai->dificult = 2;
  human->x = ai->x;
  human->y = ai->y - 35;  // 30 < 35 <= 40: no punch, no chase, nothing to spend
  ai->processNextDecision(1);
  const int frames = stepsUntil([&] { return ai->state_ia == A::PUNCHING; }, 300);
  EXPECT_GT(frames, 0);
  EXPECT_GT(loggedCount("[IA] FREE → MOVING_TO_POINT"), 0);
}

TEST_F(CpuEnergyTest, TheComputersVolleyEndsWithItsSixthBallAndADecision) {
  human->x = 3000;
  auto* volley = engine.world().create<RepeatEnergyManager>(ai->x, ai->y);
  volley->initWithData(*ai, ballSprite(), 5, 15, 25, "snd_kiShot");
  ASSERT_EQ(ai->state, S::REPEAT_ENERGY);
  steps(5 * 15 + 12);
  EXPECT_EQ(ai->getEnergy().size(), 6u);
  EXPECT_NE(ai->state, S::REPEAT_ENERGY);
  EXPECT_GT(ai->ia_decisions, 0);
}

}  // namespace
}  // namespace testing_combat
