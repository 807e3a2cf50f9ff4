// A battle frame under full-screen art: the view player looping its frames mirrored over the
// camera, a fighter's drawer over the GUI and the letterbox on; the step alone (headless), and
// the whole frame composed by the offscreen OpenGL renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <numeric>
#include <vector>

#include "battle/battle_control.h"
#include "collection/capsules.h"
#include "combat/player_base.h"
#include "game/description.h"
#include "game/game.h"
#include "modes/saga_data.h"
#include "moves/frame_player_scripts.h"
#include "moves/scene_effects.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/frontend.h"
#include "platform/sdl_renderer.h"
#include "shell/character_table.h"
#include "shell/globals.h"
#include "shell/rooms.h"

namespace {

struct ArtScene {
  std::unique_ptr<shell::GlobalsScope> globals = std::make_unique<shell::GlobalsScope>();
  std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>(game::engineConfig());
  std::unique_ptr<platform::Frontend> window;
  platform::SdlRenderer* sdl = nullptr;

  explicit ArtScene(bool gl) {
    engine->log().setEcho(false);
    if (gl) {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      window = platform::makeWindowFrontend(*engine);
      sdl = dynamic_cast<platform::SdlRenderer*>(&engine->renderer());
    }
    game::setup(*engine);
    shell::cargarDatosDeLuchadores();
    modes::createSagaData();
    shell::Globals& g = globals->get();
    g.capsules = shell::createCapsuleData();
    g.team = {std::vector<int>{82}, std::vector<int>{60}};
    g.battle_data.intro_enabled = false;
    engine->start(shell::rooms::kBattle);
    for (int i = 0; i < 130; ++i) engine->step();
    battle::obj_battle_control* control = battle::battleControl();
    auto* p1 = engine->world().get<combat::PlayerBase>(control->player1);
    auto* p2 = engine->world().get<combat::PlayerBase>(control->player2);
    p2->pause();
    p1->image_xscale = -p1->image_xscale;  // mirrored art
    std::vector<int> frames(25);
    std::iota(frames.begin(), frames.end(), 0);
    moves::startSpecialCinematic(p1->id(), platform::spriteIndex("spr_kestrum_ult_cin"));
    moves::repeatSpecialCinematicFrames(frames, 2);
    if (auto* drawer = combat::cinematicDrawer(*p2)) {
      drawer->draw_cinematic(p2->id(), platform::spriteIndex("spr_stharvakvrl_cinematic_ultimate"));
      drawer->repeatCinematicAnimations(frames, 3);
    }
    moves::enableCinematicMode();
  }
  ~ArtScene() {
    window.reset();
    engine.reset();
    globals.reset();
  }
  uint32_t frame() {
    engine->step();
    return sdl ? sdl->readPixel(960, 540) : 0;  // waits for the picture, not only the commands
  }
};

void BM_FramePlayerBattleStep(benchmark::State& state) {
  ArtScene scene(false);
  for (auto _ : state) benchmark::DoNotOptimize(scene.frame());
}
BENCHMARK(BM_FramePlayerBattleStep)->Unit(benchmark::kMicrosecond);

void BM_FramePlayerBattleFrameOffscreenGL(benchmark::State& state) {
  ArtScene scene(true);
  if (!scene.sdl) {
    state.SkipWithError("no renderer");
    return;
  }
  state.SetLabel(scene.sdl->backendName());
  for (auto _ : state) benchmark::DoNotOptimize(scene.frame());
}
// llvmpipe draws on threads of its own: the CPU of the whole process, beside the wall time.
BENCHMARK(BM_FramePlayerBattleFrameOffscreenGL)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
