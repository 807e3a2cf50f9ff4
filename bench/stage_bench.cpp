// The stage backdrops: one frame of a drawer's draw events, and a whole battle frame at
// 1920 x 1080 with the heaviest stages behind it, through the software renderer and through
// OpenGL without a display (SDL_VIDEODRIVER=offscreen, Mesa's llvmpipe here).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "battle/background.h"
#include "battle/stage_drawer.h"
#include "collection/capsules.h"
#include "game/description.h"
#include "game/game.h"
#include "modes/saga_data.h"
#include "platform/engine.h"
#include "platform/frontend.h"
#include "platform/sdl_renderer.h"
#include "shell/character_table.h"
#include "shell/globals.h"
#include "shell/rooms.h"

namespace {

struct StageBattle {
  shell::GlobalsScope globals;
  platform::Engine engine{game::engineConfig()};
  std::unique_ptr<platform::Frontend> window;  // the offscreen GL window, when asked for
  explicit StageBattle(int stage, bool gl = false) {
    engine.log().setEcho(false);
    if (gl) {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      window = platform::makeWindowFrontend(engine);
    }
    game::setup(engine);
    shell::cargarDatosDeLuchadores();
    modes::createSagaData();
    globals.get().capsules = shell::createCapsuleData();
    globals.get().team = {std::vector<int>{0}, std::vector<int>{60}};
    globals.get().battle_data.intro_enabled = false;
    globals.get().battle_type = 3;
    globals.get().background_selected = stage;
    engine.start(shell::rooms::kBattle);
    for (int i = 0; i < 130; ++i) engine.step();
  }
};

// The stage's draw events alone (drawer and backdrop controller), into the headless renderer.
void BM_StageDrawEvents(benchmark::State& state) {
  StageBattle b(static_cast<int>(state.range(0)));
  platform::Instance* drawer = b.engine.world().first<battle::StageDrawer>();
  platform::Instance* backdrop = b.engine.world().first<battle::obj_background>();
  for (auto _ : state) {
    drawer->onDraw();
    backdrop->onDraw();
  }
}
// The lair (two rows of 21 px floor tiles), the dark forest, the ice world, the ruined city's rain.
BENCHMARK(BM_StageDrawEvents)->Arg(6)->Arg(22)->Arg(24)->Arg(23)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole battle frame composed on the software renderer.
void BM_BattleFrameSoftware1080(benchmark::State& state) {
  StageBattle b(static_cast<int>(state.range(0)));
  auto pictures = platform::SdlRenderer::createSoftware(b.engine);
  if (!pictures) {
    state.SkipWithError("no software renderer");
    return;
  }
  b.engine.setRenderer(std::move(pictures));
  b.engine.step();
  for (auto _ : state) b.engine.step();
}
BENCHMARK(BM_BattleFrameSoftware1080)->Arg(6)->Arg(22)->Arg(24)->Arg(1)->Unit(benchmark::kMillisecond);

// The same frame through OpenGL; one pixel read back, so the figure waits for the picture.
void BM_BattleFrameOffscreenGL1080(benchmark::State& state) {
  StageBattle b(static_cast<int>(state.range(0)), true);
  auto* sdl = b.window ? dynamic_cast<platform::SdlRenderer*>(&b.engine.renderer()) : nullptr;
  if (!sdl) {
    state.SkipWithError("no offscreen window");
    return;
  }
  state.SetLabel(sdl->backendName());
  b.engine.step();
  for (auto _ : state) {
    b.engine.step();
    benchmark::DoNotOptimize(sdl->readPixel(960, 540));
  }
}
// llvmpipe draws on threads of its own: the CPU of the whole process, beside the wall time.
BENCHMARK(BM_BattleFrameOffscreenGL1080)
    ->Arg(6)
    ->Arg(22)
    ->Arg(24)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
