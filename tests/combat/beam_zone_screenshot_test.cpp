// Pictures of the energies in the arena, composed by the software renderer: a beam hitting, a
// beam clash with its bar, each zone and the cone. Set BEAM_ZONE_SCREENSHOT to a folder to keep them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/background.h"
#include "battle/clash_minigames.h"
#include "combat/arena_fixture.h"
#include "combat/camera_helpers.h"
#include "combat/control.h"
#include "combat/special_energy.h"
#include "combat/triangle_ki.h"
#include "combat/zones.h"
#include "platform/draw.h"
#include "platform/picture_checks.h"
#include "platform/sdl_renderer.h"

namespace {

namespace S = combat::FighterState;
using testing_picture::count;
using testing_picture::Rgb;

bool red(Rgb p) { return p.r > 200 && p.g < 140 && p.b < 140; }
bool yellow(Rgb p) { return p.r > 200 && p.g > 180 && p.b < 130; }
bool green(Rgb p) { return p.g > 170 && p.r < 150 && p.b < 150; }
bool pink_tint(Rgb p) { return p.r > p.g + 5; }  // the stage is green and blue
bool purple(Rgb p) { return p.r > p.g + 40 && p.b > p.g + 40; }
bool fire(Rgb p) { return p.r > 200 && p.r > p.b + 40 && p.g > 120; }
bool ki_cyan(Rgb p) { return p.g > p.r + 40 && p.b > p.r + 40 && std::abs(p.g - p.b) < 25; }
bool blue(Rgb p) { return p.b > 200 && p.r < 120 && p.g < 200; }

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
  platform::Image keep(const std::string& name) { return testing_picture::Shots(sdl, "BEAM_ZONE_SCREENSHOT").take(name); }
  int sprite(const char* name) { return engine.sprites().index(name); }
  // A box of the picture about a point of the room, through the camera that framed it.
  testing_picture::Rect around(double x, double y, double half_width, double half_height) const {
    const combat::CameraRect v = combat::cameraRect();
    const double sx = 1920 / v.width, sy = 1080 / v.height;
    const double px = (x - v.left) * sx, py = (y - v.top) * sy;
    return {static_cast<int>(px - half_width * sx), static_cast<int>(py - half_height * sy),
            static_cast<int>(px + half_width * sx), static_cast<int>(py + half_height * sy)};
  }
  // The span between the two fighters at their height, `inset` room pixels in from each.
  testing_picture::Rect between(double inset, double half_height) const {
    const double mid = (human->x + cpu->x) / 2;
    return around(mid, human->y, std::abs(cpu->x - human->x) / 2 - inset, half_height);
  }

  platform::SdlRenderer* sdl = nullptr;
  combat::PlayerBase* human = nullptr;
  combat::PlayerBase* cpu = nullptr;
};

TEST_F(BeamZoneScreenshot, ABeamHittingItsTarget) {
  stage("a beam: spr_spcKi_large_red from the left fighter, hitting the right one");
  combat::dispararEnergiaEspecial(*human, sprite("spr_spcKi_large_red"), 35)->setDamage(1);
  steps(70);
  EXPECT_LT(cpu->hp, cpu->max_hp);
  const platform::Image im = keep("energy_beam.png");
  // Red all the way across, and at the target.
  for (double x = human->x + 150; x < cpu->x; x += 150)
    EXPECT_GT(count(im, around(x, human->y, 30, 40), red), 20) << "the beam at x " << x;
  EXPECT_GT(count(im, around(cpu->x, cpu->y, 60, 40), red), 20) << "the beam at its target";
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
  const platform::Image im = keep("energy_beam_clash.png");
  // Each beam on its caster's side of the meeting point, and neither on the other's.
  const double mid = (human->x + cpu->x) / 2;
  const testing_picture::Rect left = around((human->x + mid) / 2 + 40, human->y, 100, 40);
  const testing_picture::Rect right = around((cpu->x + mid) / 2 - 40, cpu->y, 100, 40);
  EXPECT_GT(count(im, left, yellow), 50) << "the left fighter's yellow beam";
  EXPECT_GT(count(im, right, green), 50) << "the right fighter's green beam";
  EXPECT_EQ(count(im, left, green), 0);
  EXPECT_EQ(count(im, right, yellow), 0);
}

TEST_F(BeamZoneScreenshot, TheGrowingCircle) {
  stage("the circle: KiExpandableArea grown about the left fighter, the right one inside it");
  cpu->x = human->x + 220;
  combat::createExpandableKiArea(*human, human->x, human->y, sprite("spr_kiExp_pink"), 5, 0.1, 1, 5, 0.3);
  steps(30);
  const platform::Image im = keep("energy_zone_circle.png");
  // The stage shows pink through it, about the caster and out to the other fighter, and green past it.
  EXPECT_GT(count(im, around(human->x, human->y - 150, 60, 40), pink_tint), 500) << "above the caster";
  EXPECT_GT(count(im, around(human->x + 150, human->y, 40, 40), pink_tint), 300) << "toward the fighter inside it";
  EXPECT_EQ(count(im, around(cpu->x + 500, cpu->y, 60, 60), pink_tint), 0) << "not past its edge";
}

TEST_F(BeamZoneScreenshot, TheExplosionChargingThenBursting) {
  stage("the explosion: KiExplosionZone charging at the right fighter, then its blast");
  combat::shootKiInZone(*human, 8388736);
  steps(12);
  const double target_x = cpu->x, target_y = cpu->y;
  const platform::Image charging = keep("energy_zone_explosion_charge.png");
  // Purple rings (the zone's colour) about the right fighter, none about the caster, no fire yet.
  EXPECT_GT(count(charging, around(target_x, target_y, 150, 150), purple), 300) << "charging";
  EXPECT_EQ(count(charging, around(human->x, human->y, 150, 150), purple), 0);
  EXPECT_LT(count(charging, around(target_x, target_y, 150, 150), fire), 20);  // the fighter's skin, no blast
  steps(24);
  const platform::Image burst = keep("energy_zone_explosion.png");
  EXPECT_GT(count(burst, around(target_x, target_y, 150, 150), fire), 100) << "the blast where it charged";
  EXPECT_LT(cpu->hp, cpu->max_hp);
}

TEST_F(BeamZoneScreenshot, TheBandWideningOverTheRightFighter) {
  stage("the band: KiSquareZone over the right fighter's column, widening");
  combat::createKiSquareZone(*human, cpu->x, 20, 70, 15, 16711680, sprite("spr_squareki_blue"));
  steps(30);
  const platform::Image preview = keep("energy_zone_band_preview.png");
  steps(80);
  const platform::Image band = keep("energy_zone_band.png");
  // Blue over the right fighter's column, above and below it, wider at the end; none between the
  // fighters (the left one's own boots are teal enough to count as blue, drawn at this zoom).
  const testing_picture::Rect column = around(cpu->x, cpu->y, 200, 400);
  EXPECT_GT(count(band, around(cpu->x, cpu->y - 250, 20, 40), blue), 20) << "above the fighter";
  EXPECT_GT(count(band, column, blue), count(preview, column, blue)) << "widening";
  EXPECT_EQ(count(band, between(250, 200), blue), 0);
}

TEST_F(BeamZoneScreenshot, TheCone) {
  stage("the cone: SpecialKiTriangleIncremental breathed at the right fighter");
  cpu->x = human->x + 420;  // within the particles' 450 px reach
  human->changeState(S::SPECIAL_KI_WITH_TML);
  combat::createSpecialKiTriangleIncremental(*human, human->getXOffset(50), human->getYOffset(50), human->image_angle,
                                             10, 180, 0, 80, 1, sprite("spr_ki_1"), 0xFFFFFF, 2, 30, 15, 15, 20);
  steps(40);
  const platform::Image im = keep("energy_cone.png");
  // Ki from the caster's hands toward the right fighter, none behind the caster.
  EXPECT_GT(count(im, between(60, 60), ki_cyan), 100) << "the cone between the fighters";
  EXPECT_EQ(count(im, around(human->x - 300, human->y, 100, 100), ki_cyan), 0) << "behind the caster";
}

}  // namespace
