// The arena with every impact kind, a fighter charging with its aura and dust, and a particle
// burst, composed by the software renderer. Set EFFECTS_SCREENSHOT to a folder to keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "combat/arena_fixture.h"
#include "combat/control.h"
#include "combat/effect_objects.h"
#include "combat/effects.h"
#include "combat/particle_system.h"
#include "platform/draw.h"
#include "platform/sdl_renderer.h"

namespace {

namespace S = combat::FighterState;

// Holds the charging pose the charge step will keep (the charge itself comes with the movement
// code), and labels what the picture shows.
class ScenePresenter : public platform::Instance {
  GAME_OBJECT(ScenePresenter, platform::Instance)
 public:
  int charger = platform::noone;
  struct Label {
    double x, y;
    std::string text;
  };
  std::vector<Label> labels;

  void onEndStep() override {
    auto* f = world().get<combat::PlayerBase>(charger);
    if (!f) return;
    f->state = S::CARGA;
    f->sprite_index = f->sprite_carga;
    auto& aura = f->state_charge_aura_data;
    aura.alpha = 1;
    aura.frame = std::fmod(aura.frame + aura.anim_speed, platform::spriteFrames(aura.sprite));
    if (auto* dust = world().get<combat::obj_efffect_carga>(f->effect_dust)) dust->visible = true;
  }
  void onDraw() override {
    platform::drawSetHalign(platform::HAlign::Center);
    platform::drawSetColour(platform::c_white);
    for (const Label& l : labels) platform::drawText(l.x, l.y, l.text);
    platform::drawSetHalign(platform::HAlign::Left);
  }
};

class EffectsScreenshot : public testing_combat::ArenaTest {
 protected:
  combat::PlayerBase* standIn(double x, double y) {
    auto* f = engine.world().create<combat::PlayerBase>(x, y);
    f->visible = false;
    return f;
  }
};

TEST_F(EffectsScreenshot, ImpactKindsChargeAuraAndParticleBurst) {
  auto pictures = platform::SdlRenderer::createSoftware(engine);
  ASSERT_TRUE(pictures);
  auto* sdl = pictures.get();
  engine.setRenderer(std::move(pictures));
  scope.get().battle_data.intro_enabled = false;
  enter(10, 60);  // Tarquo, whose record gives a charge aura, against a rival in rage
  steps(kGoFrame + 2);

  auto* human = fighter(0);
  auto* cpu = fighter(1);
  ASSERT_TRUE(human && cpu);
  // The rival only shows its rage: a computer in rage would start its ultimate.
  if (auto* ai = dynamic_cast<combat::obj_control_cpu*>(cpu)) ai->ENABLED_CPU = false;
  cpu->volmunMode = true;
  human->x = 330;
  cpu->x = 1650;
  auto* presenter = engine.world().createDepth<ScenePresenter>(0, 0, -100);
  presenter->charger = human->id();
  presenter->labels.push_back({human->x, 1570, "charging: aura and dust"});
  presenter->labels.push_back({cpu->x, 1570, "rage aura"});

  // One impact of each kind along a row, at stand-in targets so each shows where it is put.
  const double row = 1080;
  // Each kind is fired so that the picture catches it partway through its animation.
  struct Kind {
    int kind;
    const char* label;
    int lead;  // frames before the picture
  };
  const Kind kinds[] = {{combat::ImpactKind::LIGHT, "1 LIGHT", 4}, {combat::ImpactKind::HEAVY, "2 HEAVY", 5},
                        {combat::ImpactKind::KO, "6 KO", 6},       {combat::ImpactKind::ENERGY, "7 ENERGY", 6},
                        {combat::ImpactKind::SWORD, "8 SWORD", 2}, {combat::ImpactKind::FLASH, "9 FLASH", 4}};
  auto* particles = combat::particleSystem(engine.world());
  ASSERT_NE(particles, nullptr);
  // The burst first: explosions take a few frames to bloom.
  const double bx = 1150, by = 1380;
  particles->createXplosionKi(bx, by, platform::makeColourRgb(255, 170, 60));
  particles->createBurst(bx, by, 16711680, 200, 5);
  particles->createRocks(bx, 1530);
  particles->createDust(bx - 120, 1510);
  particles->createDust(bx + 120, 1510);
  presenter->labels.push_back({bx, 1570, "particle burst"});
  steps(4);

  for (int lead = 6; lead > 0; --lead) {
    double x = 210;
    for (const Kind& k : kinds) {
      if (k.lead == lead) {
        combat::PlayerBase* caller = standIn(x - 200, row);
        combat::PlayerBase* target = standIn(x, row);
        caller->enemigo = target->id();
        target->enemigo = caller->id();
        combat::createGFXImpact(*caller, *target, k.kind);
        presenter->labels.push_back({x, row + 70, k.label});
      }
      x += 300;
    }
    steps(1);
  }

  EXPECT_EQ(human->state, S::CARGA);
  EXPECT_GT(particles->system()->count(), 5);
  EXPECT_EQ(engine.world().count<combat::obj_eff_endWithAnim>(), 6);
  const char* keep = std::getenv("EFFECTS_SCREENSHOT");
  const std::filesystem::path dir = keep ? keep : std::filesystem::temp_directory_path();
  ASSERT_TRUE(sdl->screenshot((dir / "arena_effects.png").string()));
}

}  // namespace
