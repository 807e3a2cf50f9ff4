// The cone of ki: its hit triangle's advance and widening, its aim at where the enemy stood,
// its hit cadence and the targets it spares, and its particles.
#include <vector>

#include "combat/beam_zone_fixture.h"
#include "combat/particle_system.h"
#include "combat/triangle_ki.h"
#include "platform/mathutil.h"

namespace {

using combat::SpecialKiTriangleIncremental;
namespace S = combat::FighterState;

// Fires a cone from the human and follows it frame by frame through its triangle, the enemy's hp
// and the particle count. breathe() puts the caster in the firing state and then creates the cone,
// which is listed in the caster's energies and ends when that state is left. Tests that need no
// contact move the enemy far along the line first, while the others put it back in place after
// each step. A cone pointer is usable only while the cone lives, so its id is saved before it can
// end.
class ConeTest : public testing_combat::BeamZoneTest {
 protected:
  void SetUp() override {
    BeamZoneTest::SetUp();
    // Created after the base set-up; the particle test fetches this system from the world to count
    // what the cone emits.
    engine.world().create<combat::obj_particle_sysyem>(0, 0);
  }
  // As the two moves fire it: 50 px toward the enemy, widths 10 to 180, 80 frames, speed 15.
  SpecialKiTriangleIncremental* breathe() {
    // The state comes before the cone, because the cone does not set it and a later change of
    // state would end the cone.
    human->changeState(S::SPECIAL_KI_WITH_TML);
    return combat::createSpecialKiTriangleIncremental(*human, human->getXOffset(50), human->getYOffset(50),
                                                      human->image_angle, 10, 180, 0, 80, 1,
                                                      engine.sprites().index("spr_ki_1"), 0xFFFFFF, 2, 30, 15, 15,
                                                      20);
  }
};

TEST_F(ConeTest, ItsBaseTravelsFifteenAFrameToFourHundredFiftyAndWidensToOneEighty) {
  cpu->x = 3000;  // aim along the line, nobody in it
  SpecialKiTriangleIncremental* cone = breathe();
  EXPECT_EQ(human->energy_list, std::vector<int>{cone->id()});
  EXPECT_EQ(human->state, S::SPECIAL_KI_WITH_TML) << "the cone leaves its caster's state alone";
  // Stops at 79, the last frame on which the cone exists and its pointer may be read.
  for (int f = 1; f <= 79; ++f) {
    steps(1);
    const auto t = cone->hitTriangle();
    const double base_x = (t.lx + t.rx) / 2;
    // The base's midpoint moves 15 px a frame and stops after 30: 150 at frame 10, 450 at frame
    // 40. Measuring x alone is enough because the aim is level.
    EXPECT_NEAR(base_x - cone->x, 15.0 * std::min(f, 30), 1e-6) << f;
    // The base keeps widening after it stops moving: at frame 40 it is 10 + 170 * 40 / 80 = 95
    // wide.
    EXPECT_NEAR(platform::point_distance(t.lx, t.ly, t.rx, t.ry), 10 + 170.0 * f / 80, 1e-6) << f;
  }
  const int id = cone->id();
  steps(1);
  EXPECT_FALSE(engine.world().exists(id)) << "80 frames";
}

TEST_F(ConeTest, ATargetInsideIsHitEverySevenFrames) {
  cpu->x = human->x + 300;
  const double hp = cpu->hp;
  breathe()->setDamage(10);
  std::vector<int> hits;
  for (int f = 1; f <= 79; ++f) {
    const double before = cpu->hp;
    steps(1);
    // Put back after each step, so that nothing a hit does to its position or speed takes the
    // target out of the cone.
    cpu->x = human->x + 300;
    cpu->y = human->y;
    cpu->setSpeed(0);
    if (cpu->hp < before) hits.push_back(f);
  }
  // Without a minimum, the loop over the gaps could pass with no gap to compare.
  ASSERT_GE(hits.size(), 5u);
  for (size_t k = 1; k < hits.size(); ++k) EXPECT_EQ(hits[k] - hits[k - 1], 7);
  EXPECT_DOUBLE_EQ(cpu->hp, hp - 10.0 * hits.size());
}

TEST_F(ConeTest, ItKeepsAimingWhereTheEnemyStoodAndSparesTheUnhittable) {
  cpu->x = human->x + 300;
  SpecialKiTriangleIncremental* cone = breathe();
  // By frame 25 the base is 375 px out, beyond the target, and about 63 px wide, so a shift of 200
  // px clears it.
  steps(25);
  EXPECT_TRUE(cone->isTargetInsideHitbox());
  cpu->y -= 200;  // off the line
  EXPECT_FALSE(cone->isTargetInsideHitbox());
  cpu->y += 200;
  struct Case {
    int state;
    bool vulnerable;
  };
  for (const Case c : {Case{S::DEFEAT, true}, Case{S::VOLANDO, false}}) {
    // Written straight to the fields, without running changeState.
    cpu->state = c.state;
    cpu->vulnerable = c.vulnerable;
    const double hp = cpu->hp;
    // Ten frames exceed the seven between hits, so a target that was not spared would lose hp
    // here.
    for (int f = 0; f < 10; ++f) {
      steps(1);
      cpu->x = human->x + 300;
      cpu->y = human->y;
    }
    EXPECT_DOUBLE_EQ(cpu->hp, hp);
  }
  EXPECT_FALSE(cone->isTargetInsideHitbox(platform::noone));
}

TEST_F(ConeTest, ItEmitsItsRateAndLeavingItsCastersStateEndsIt) {
  cpu->x = 3000;
  SpecialKiTriangleIncremental* cone = breathe();
  auto* system = combat::particleSystem(engine.world())->system();
  steps(5);
  // Equality also shows that none of the five has died yet.
  EXPECT_EQ(system->count(), 5) << "one particle a frame";
  const int id = cone->id();
  // The cone goes within this call, with no frame stepped.
  human->changeState(S::VOLANDO);
  EXPECT_FALSE(engine.world().exists(id));
}

TEST_F(ConeTest, AnAssignedParticleTypeIsNotTheConesOwn) {
  SpecialKiTriangleIncremental* cone = breathe();
  EXPECT_TRUE(cone->isLocalParticleType);
  platform::ParticleType shared;
  shared.setLife(3, 3);
  cone->assignParticleType(shared);
  EXPECT_FALSE(cone->isLocalParticleType);
  EXPECT_EQ(cone->particleType.life_min, 3);
}

}  // namespace
