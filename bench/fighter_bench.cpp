/*
 * Times engine steps for ten computer-controlled fighters placed in a bare arena with a floor,
 * without the battle room. The fighters are created first, then paired as enemies and set flying,
 * and only the steps after that are timed.
 */
#include <benchmark/benchmark.h>

#include "battle/battle_link.h"
#include "combat/combo_manager.h"
#include "combat/control.h"
#include "combat/solid.h"
#include "game/description.h"
#include "platform/engine.h"
#include "shell/character_table.h"
#include "shell/globals.h"

namespace {

// The logic of one battle frame with ten live fighters in flight (no drawing: they are hidden).
void BM_BattleFrameTenFighters(benchmark::State& state) {
  shell::GlobalsScope globals;
  platform::Engine engine{game::engineConfig()};
  engine.log().setEcho(false);
  battle::installBattleLink(engine);  // the battle's answers, as in a fight
  shell::__init_global();
  shell::cargarDatosDeLuchadores();
  engine.rooms().add({.name = "arena", .width = 3840, .height = 1720});
  engine.start("arena");
  combat::createFloor(engine.world(), 1540, 3840, 180);
  std::vector<combat::PlayerBase*> fighters;
  for (int i = 0; i < 10; ++i) {
    auto* f = engine.world().create<combat::obj_control_cpu>(300 + i * 300, 1000);
    // Steps of 13 load characters 0, 13, 26 up to 117, so the ten fighters all differ.
    f->loadSprites(i * 13);
    f->sprite_index = f->mask_index = f->sprite_idle;
    f->index_team = i % 2;
    auto* combo = engine.world().create<combat::ComboManager>(f->x, f->y);
    f->_combo_manager = combo->id();
    f->visible = false;
    fighters.push_back(f);
  }
  // A second loop, because each fighter needs the id of a partner that may be created after it. i
  // ^ 1 pairs 0 with 1, 2 with 3, up to 8 with 9, which i % 2 has put on opposite teams.
  for (int i = 0; i < 10; ++i) {
    fighters[i]->enemigo = fighters[i ^ 1]->id();
    fighters[i]->changeState(combat::FighterState::VOLANDO);
  }
  for (auto _ : state) engine.step();
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_BattleFrameTenFighters)->Unit(benchmark::kMicrosecond);

}  // namespace
