#include <benchmark/benchmark.h>

#include "battle/battle_control.h"
#include "battle/hud.h"
#include "combat/combo_manager.h"
#include "combat/damage.h"
#include "combat/player_base.h"
#include "collection/capsules.h"
#include "game/description.h"
#include "game/game.h"
#include "modes/saga_data.h"
#include "platform/engine.h"
#include "shell/character_table.h"
#include "shell/globals.h"
#include "shell/rooms.h"

namespace {

struct BattleBench {
  shell::GlobalsScope globals;
  platform::Engine engine{game::engineConfig()};
  BattleBench(std::vector<int> side0, std::vector<int> side1, int play_mode) {
    engine.log().setEcho(false);
    game::setup(engine);
    shell::cargarDatosDeLuchadores();
    modes::createSagaData();
    globals.get().capsules = shell::createCapsuleData();
    globals.get().team = {std::move(side0), std::move(side1)};
    globals.get().battle_data.intro_enabled = false;
    globals.get().battle_data.play_mode = play_mode;
    engine.start(shell::rooms::kBattle);
  }
};

// Entering the battle room: the controller's whole set-up, the room's art already made.
void BM_BattleRoomSetUp(benchmark::State& state) {
  BattleBench b({0, 1, 2}, {60, 61, 62}, 0);
  for (auto _ : state) {
    b.engine.gotoRoom(shell::rooms::kMainMenu);
    b.engine.step();
    b.engine.gotoRoom(shell::rooms::kBattle);
    b.engine.step();
  }
}
BENCHMARK(BM_BattleRoomSetUp)->Unit(benchmark::kMillisecond);

// One battle frame with everything it draws, after the go signal, into the headless renderer.
void BM_BattleFrame(benchmark::State& state) {
  const bool team = state.range(0) == 10;
  BattleBench b(team ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{0},
                team ? std::vector<int>{60, 61, 62, 63, 64} : std::vector<int>{60}, team ? 1 : 0);
  for (int i = 0; i < 130; ++i) b.engine.step();
  for (auto _ : state) b.engine.step();
}
BENCHMARK(BM_BattleFrame)->Arg(2)->Arg(10)->Unit(benchmark::kMicrosecond);

// The HUD's GUI layer alone with every part on: both streaks, both reserve cards, a trail
// draining, a move name, rage mode and the clock.
void BM_HudDraw(benchmark::State& state) {
  BattleBench b({0, 1, 2}, {60, 61}, 0);
  for (int i = 0; i < 130; ++i) b.engine.step();
  battle::obj_battle_control* control = battle::battleControl();
  auto* p1 = b.engine.world().get<combat::PlayerBase>(control->player1);
  auto* p2 = b.engine.world().get<combat::PlayerBase>(control->player2);
  for (auto* f : {p1, p2}) {
    f->comboManager()->total_hits_success = 12;
    f->comboManager()->total_damage_dealt = 345;
  }
  p1->volmunMode = true;
  combat::quitarHp(*p2, 75);
  battle::obj_hud* hud = battle::battleHud();
  hud->showNamePower("Onda", 1000000);
  b.engine.step();
  const long before = b.engine.renderer().drawCalls();
  hud->onDrawGui();
  state.counters["draw_calls"] = static_cast<double>(b.engine.renderer().drawCalls() - before);
  for (auto _ : state) hud->onDrawGui();
}
BENCHMARK(BM_HudDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
