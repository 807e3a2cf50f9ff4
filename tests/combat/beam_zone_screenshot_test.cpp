// Pictures of the energies in the arena, composed by the software renderer: a beam hitting, a
// beam clash with its bar, each zone and the cone. Set BEAM_ZONE_SCREENSHOT to a folder to keep them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/camera_helpers.h"
#include "battle/background.h"
#include "battle/clash_minigames.h"
#include "combat/arena_fixture.h"
#include "combat/control.h"
#include "combat/special_energy.h"
#include "combat/triangle_ki.h"
#include "combat/zones.h"
#include "platform/draw.h"
#include "platform/sdl_renderer.h"

namespace {

namespace S = combat::FighterState;

// Names what the picture shows, under the fighters.
class Caption : public platform::Instance {
  GAME_OBJECT(Caption, platform::Instance)
 public:
  std::string text;
  void onDraw() override {}
  void onDrawGui() override {
    platform::drawSetHalign(platform::HAlign::Center);
    platform::drawSetColour(platform::c_white);
    platform::drawText(960, 60, text);
    platform::drawSetHalign(platform::HAlign::Left);
  }
};

class BeamZoneScreenshot : public testing_combat::ArenaTest {
 protected:
  // The two fighters face to face, 900 px apart in mid-air, the computer's AI quiet.
  void stage(const std::string& caption) {
    auto pictures = platform::SdlRenderer::createSoftware(engine);
    ASSERT_TRUE(pictures);
    sdl = pictures.get();
    engine.setRenderer(std::move(pictures));
    scope.get().battle_data.intro_enabled = false;
    enter(10, 60);
    steps(kGoFrame + 2);
    human = fighter(0);
    cpu = fighter(1);
    ASSERT_TRUE(human && cpu);
    if (auto* ai = dynamic_cast<combat::obj_control_cpu*>(cpu)) ai->ENABLED_CPU = false;
    human->x = 1450;
    cpu->x = 2350;
    human->y = cpu->y = 1200;
    for (combat::PlayerBase* f : {human, cpu}) {
      f->setSpeed(0);
      f->faceToEnemy();
      f->angleToEnemy();
    }
    engine.world().createDepth<Caption>(0, 0, -200)->text = caption;
    // The stand-in backdrop stands at depth 0; a beam is drawn one behind its target, so the
    // backdrop goes to the back as a stage's would.
    if (auto* backdrop = engine.world().first<battle::obj_background>()) backdrop->depth = 10000;
  }
  void keep(const std::string& name) {
    const char* dir = std::getenv("BEAM_ZONE_SCREENSHOT");
    const std::filesystem::path out = dir ? dir : std::filesystem::temp_directory_path();
    ASSERT_TRUE(sdl->screenshot((out / name).string()));
  }
  int sprite(const char* name) { return engine.sprites().index(name); }

  platform::SdlRenderer* sdl = nullptr;
  combat::PlayerBase* human = nullptr;
  combat::PlayerBase* cpu = nullptr;
};

TEST_F(BeamZoneScreenshot, ABeamHittingItsTarget) {
  stage("a beam: spr_spcKi_large_red from the left fighter, hitting the right one");
  combat::dispararEnergiaEspecial(*human, sprite("spr_spcKi_large_red"), 35)->setDamage(1);
  steps(70);
  EXPECT_LT(cpu->hp, cpu->max_hp);
  keep("energy_beam.png");
}

TEST_F(BeamZoneScreenshot, ABeamClashWithItsBar) {
  stage("a beam clash: both beams held tip to tip, the balance bar below");
  combat::dispararEnergiaEspecial(*human, sprite("spr_spcKi_yellow_large"), 35);
  combat::dispararEnergiaEspecial(*cpu, sprite("spr_ki_large_green"), 35);
  for (int f = 0; f < 60 && !engine.world().any<battle::EnergyClashManager>(); ++f) steps(1);
  ASSERT_TRUE(engine.world().any<battle::EnergyClashManager>());
  auto* clash = engine.world().first<battle::EnergyClashManager>();
  clash->balance_power_actual = 62;
  steps(60);  // the camera's third view, both fighters
  keep("energy_beam_clash.png");
}

TEST_F(BeamZoneScreenshot, TheGrowingCircle) {
  stage("the circle: KiExpandableArea grown about the left fighter, the right one inside it");
  cpu->x = human->x + 220;
  combat::createExpandableKiArea(*human, human->x, human->y, sprite("spr_kiExp_pink"), 5, 0.1, 1, 5, 0.3);
  steps(30);
  keep("energy_zone_circle.png");
}

TEST_F(BeamZoneScreenshot, TheExplosionChargingThenBursting) {
  stage("the explosion: KiExplosionZone charging at the right fighter, then its blast");
  combat::shootKiInZone(*human, 8388736);
  steps(12);
  keep("energy_zone_explosion_charge.png");
  steps(24);
  keep("energy_zone_explosion.png");
}

TEST_F(BeamZoneScreenshot, TheBandWideningOverTheRightFighter) {
  stage("the band: KiSquareZone over the right fighter's column, widening");
  combat::createKiSquareZone(*human, cpu->x, 20, 70, 15, 16711680, sprite("spr_squareki_blue"));
  steps(30);
  keep("energy_zone_band_preview.png");
  steps(80);
  keep("energy_zone_band.png");
}

TEST_F(BeamZoneScreenshot, TheCone) {
  stage("the cone: SpecialKiTriangleIncremental breathed at the right fighter");
  cpu->x = human->x + 420;  // within the particles' 450 px reach
  human->changeState(S::SPECIAL_KI_WITH_TML);
  combat::createSpecialKiTriangleIncremental(*human, human->getXOffset(50), human->getYOffset(50), human->image_angle,
                                             10, 180, 0, 80, 1, sprite("spr_ki_1"), 0xFFFFFF, 2, 30, 15, 15, 20);
  steps(40);
  keep("energy_cone.png");
}

}  // namespace
