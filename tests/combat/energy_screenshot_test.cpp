// A big ki ball on its way and a transformation in the arena, composed by the software renderer.
// Set ENERGY_SCREENSHOT to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "combat/arena_fixture.h"
#include "combat/control.h"
#include "combat/ki_big.h"
#include "moves/special_timelines.h"
#include "platform/draw.h"
#include "platform/sdl_renderer.h"
#include "platform/timeline.h"

namespace {

namespace S = combat::FighterState;

class EnergyScreenshot : public testing_combat::ArenaTest {
 protected:
  // room0 with both fighters released and standing still: their AI off, intros off.
  void start(int player, int rival) {
    auto pictures = platform::SdlRenderer::createSoftware(engine);
    ASSERT_TRUE(pictures);
    sdl = pictures.get();
    engine.setRenderer(std::move(pictures));
    scope.get().battle_data.intro_enabled = false;
    enter(player, rival);
    steps(kGoFrame + 2);
    for (int side : {0, 1}) {
      ASSERT_TRUE(fighter(side));
      if (auto* ai = dynamic_cast<combat::obj_control_cpu*>(fighter(side))) ai->ENABLED_CPU = false;
    }
  }
  void shoot(const std::string& name) {
    const char* keep = std::getenv("ENERGY_SCREENSHOT");
    const std::filesystem::path dir = keep ? keep : std::filesystem::temp_directory_path();
    ASSERT_TRUE(sdl->screenshot((dir / name).string()));
  }
  platform::SdlRenderer* sdl = nullptr;
};

TEST_F(EnergyScreenshot, ABigKiBallOnItsWay) {
  start(10, 60);
  combat::PlayerBase* caster = fighter(0);
  combat::PlayerBase* target = fighter(1);
  caster->x = 1500;
  target->x = 2200;
  caster->y = target->y = 1250;
  caster->faceToEnemy();
  target->faceToEnemy();
  steps(20);  // the camera settles on the pair
  combat::KiBig* ball = combat::dispararKiSpecial(*caster, platform::spriteIndex("spr_bigKi_1"), 14);
  ball->setScale(2);
  const int id = ball->id();
  steps(16);
  ASSERT_TRUE(engine.world().exists(id));
  EXPECT_EQ(caster->state, S::SPECIAL_LAUNCHING_BIG_KI);
  shoot("big_ki_blast.png");
}

TEST_F(EnergyScreenshot, ATransformationUnderWayAndItsNewForm) {
  shell::global().character[20].locked = false;  // Tarquo Medio's next form
  start(17, 60);
  combat::PlayerBase* f = fighter(0);
  f->x = 1700;
  fighter(1)->x = 2300;
  f->y = fighter(1)->y = 1250;
  steps(20);
  f->tech_level = 2;
  f->transform();
  ASSERT_EQ(f->state, S::TRANSFORM);
  steps(45);  // the charge pose, the camera closing in
  EXPECT_EQ(f->state, S::TRANSFORM);
  shoot("transformation.png");
  const int end = engine.timelines().get(moves::kGenericTransform)->lastMoment() + 2;
  steps(end - 45 + 30);
  EXPECT_EQ(f->state, S::VOLANDO);
  EXPECT_EQ(f->index, 20);
  shoot("transformed.png");
}

}  // namespace
