#include <benchmark/benchmark.h>

#include <vector>

#include "battle/battle_control.h"
#include "battle/clash_minigames.h"
#include "collection/capsules.h"
#include "combat/control.h"
#include "combat/player_base.h"
#include "combat/special_energy.h"
#include "combat/zones.h"
#include "game/description.h"
#include "game/game.h"
#include "modes/saga_data.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "shell/character_table.h"
#include "shell/globals.h"
#include "shell/rooms.h"

namespace {

// A 1 v 1 battle after the go signal with two beams locked in a clash, a circle at its full size
// around the left fighter and a band at its full width over the right one. The clash and the
// zones are held there (no end, no pushes, no widening) so every frame costs the same.
struct ClashScene {
  shell::GlobalsScope globals;
  platform::Engine engine{game::engineConfig()};
  combat::PlayerBase* left = nullptr;
  combat::PlayerBase* right = nullptr;
  combat::KiSquareZone* band = nullptr;
  std::vector<int> energies;

  ClashScene() {
    engine.log().setEcho(false);
    game::setup(engine);
    shell::cargarDatosDeLuchadores();
    modes::createSagaData();
    globals.get().capsules = shell::createCapsuleData();
    globals.get().team = {std::vector<int>{0}, std::vector<int>{60}};
    globals.get().battle_data.intro_enabled = false;
    engine.start(shell::rooms::kBattle);
    for (int i = 0; i < 130; ++i) engine.step();
    battle::obj_battle_control* control = battle::battleControl();
    left = engine.world().get<combat::PlayerBase>(control->player1);
    right = engine.world().get<combat::PlayerBase>(control->player2);
    if (auto* ai = dynamic_cast<combat::obj_control_cpu*>(right)) ai->ENABLED_CPU = false;
    for (combat::PlayerBase* f : {left, right}) {
      f->hp = f->max_hp = 1e6;  // the zones keep hitting
      f->y = 1200;
      f->setSpeed(0);
    }
    left->x = 1400;
    right->x = 2400;
    for (combat::PlayerBase* f : {left, right}) {
      f->faceToEnemy();
      f->angleToEnemy();
    }
    const int sprite = engine.sprites().index("spr_spcKi_yellow_large");
    combat::dispararEnergiaEspecial(*left, sprite, 35);
    combat::dispararEnergiaEspecial(*right, sprite, 35);
    for (int i = 0; i < 60 && !engine.world().any<battle::EnergyClashManager>(); ++i) engine.step();
    auto* clash = engine.world().first<battle::EnergyClashManager>();
    if (!clash) return;
    clash->alarm[battle::ClashManagerBase::kAlarmEnd] = -1;
    clash->alarm[battle::ClashManagerBase::kAlarmPush] = -1;
    // The zones made by hand: their spawners would take the fighters out of the clash.
    auto* circle = engine.world().createDepth<combat::KiExpandableArea>(left->x, left->y, left->depth + 1);
    circle->delegate = left->id();
    circle->target = right->id();
    circle->sprite_index = engine.sprites().index("spr_kiExp_pink");
    circle->collision_radio = 64;
    circle->damage = 1;
    circle->actual_radio = circle->max_radio = 5;
    circle->active = true;
    circle->image_speed = 0.3;
    band = engine.world().createDepth<combat::KiSquareZone>(right->x, right->y, right->depth + 1);
    band->initKiSquare(right->x, 1, 20, 1e9, 0);
    band->delegate = left->id();
    band->target = right->id();
    band->sprite_index = engine.sprites().index("spr_squareki_blue");
    band->state_index = 1;
    band->alarm[combat::KiSquareZone::kAlarmPreview] = -1;
    for (int id : {clash->id(), clash->leftEnergy, clash->rightEnergy, circle->id(), band->id()}) energies.push_back(id);
    engine.world().each<combat::ObjCollisionerEnergy>([&](auto& c) { energies.push_back(c.id()); });
    engine.world().each<combat::ObjCollisioner>([&](auto& c) { energies.push_back(c.id()); });
  }
  bool ready() const { return band != nullptr; }
};

// The whole battle frame (fighters, HUD, camera and the energies), logic and draw commands.
void BM_EnergyClashFrame(benchmark::State& state) {
  ClashScene scene;
  if (!scene.ready()) {
    state.SkipWithError("no clash started");
    return;
  }
  for (auto _ : state) {
    scene.band->actual_width = 70;
    scene.engine.step();
  }
  state.counters["instances"] = static_cast<double>(scene.engine.world().count<platform::Instance>());
}
BENCHMARK(BM_EnergyClashFrame)->Unit(benchmark::kMicrosecond);

// The energies alone: the two clashing beams, their colliders and markers, the minigame, the
// circle and the band, each stepped and drawn once.
void BM_EnergyClashObjects(benchmark::State& state) {
  ClashScene scene;
  if (!scene.ready()) {
    state.SkipWithError("no clash started");
    return;
  }
  long calls = 0;
  for (auto _ : state) {
    scene.band->actual_width = 70;
    const long before = scene.engine.renderer().drawCalls();
    for (int id : scene.energies)
      if (platform::Instance* e = scene.engine.world().find(id)) {
        e->onStep();
        e->onDraw();
        e->onDrawGui();
      }
    calls = scene.engine.renderer().drawCalls() - before;
  }
  state.counters["draw_calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_EnergyClashObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
