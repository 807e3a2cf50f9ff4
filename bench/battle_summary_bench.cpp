// The story result screen: one frame once its counters are done (every row, the pulsing OK), into
// the headless renderer, the software renderer and the offscreen OpenGL renderer; and entering the
// screen, which pays, unlocks and saves.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/game.h"
#include "game/description.h"
#include "modes/battle_summary_view.h"
#include "platform/engine.h"
#include "platform/frontend.h"
#include "platform/sdl_renderer.h"
#include "shell/globals.h"
#include "shell/overlays.h"
#include "shell/rooms.h"

namespace {

enum class Backend { Headless, Software, OffscreenGL };

// The game walked to the main menu (a new game), then a won hard chapter 1 of saga 0 handed to
// the result screen as the battle leaves it.
struct SummaryScene {
  std::filesystem::path dir;
  std::unique_ptr<shell::GlobalsScope> globals;
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<platform::Frontend> window;
  platform::SdlRenderer* sdl = nullptr;

  explicit SummaryScene(Backend backend) {
    dir = std::filesystem::temp_directory_path() / ("ki_bench_summary_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "config.ini") << "[Config]\nLANG=\"ESP\"\n";
    globals = std::make_unique<shell::GlobalsScope>();
    engine = std::make_unique<platform::Engine>(game::engineConfig(platform::EngineConfig{.headless = true, .data_dir = dir.string()}));
    engine->log().setEcho(false);
    if (backend == Backend::OffscreenGL) {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      window = platform::makeWindowFrontend(*engine);
    } else if (backend == Backend::Software) {
      if (auto soft = platform::SdlRenderer::createSoftware(*engine)) engine->setRenderer(std::move(soft));
    }
    sdl = dynamic_cast<platform::SdlRenderer*>(&engine->renderer());
    game::setup(*engine);
    engine->start();
    engine->step();
    for (int i = 0; i < 2; ++i) {
      engine->input().keyEvent(13, true);
      engine->step();
      engine->input().keyEvent(13, false);
    }
    engine->step();
    shell::Globals& g = globals->get();
    g.battle_type = 4;
    g.history_data_selection = {.id = 0, .chapter = 1};
    g.battle_data.dificult = 2;
    g.battle_data.max_time = 300;
    g.battle_result = shell::BattleResult{.time_left = 160, .result_battle = 0};
  }
  ~SummaryScene() {
    window.reset();
    engine.reset();
    globals.reset();
    std::filesystem::remove_all(dir);
  }
  void enter() {
    engine->gotoRoom(shell::rooms::kBattleSummary);
    engine->step();
  }
  bool ready() const { return engine->roomName() == shell::rooms::kBattleSummary; }
  uint32_t frame() {
    engine->step();
    return sdl ? sdl->readPixel(960, 540) : 0;  // waits for the picture, not only the commands
  }
};

void summaryFrame(benchmark::State& state, Backend backend) {
  SummaryScene scene(backend);
  if (backend != Backend::Headless && !scene.sdl) {
    state.SkipWithError("no renderer");
    return;
  }
  scene.enter();
  for (int i = 0; i < 220; ++i) scene.frame();  // the counters done and the OK faded in
  const auto* view = scene.engine->world().first<modes::BattleSummaryView>();
  if (!scene.ready() || !view || !view->animations_done) {
    state.SkipWithError("the result screen was not reached");
    return;
  }
  if (scene.sdl) state.SetLabel(scene.sdl->backendName());
  for (auto _ : state) benchmark::DoNotOptimize(scene.frame());
}

void BM_BattleSummaryFrameHeadless(benchmark::State& state) { summaryFrame(state, Backend::Headless); }
BENCHMARK(BM_BattleSummaryFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_BattleSummaryFrameSoftware(benchmark::State& state) { summaryFrame(state, Backend::Software); }
BENCHMARK(BM_BattleSummaryFrameSoftware)->Unit(benchmark::kMillisecond);

void BM_BattleSummaryFrameOffscreenGL(benchmark::State& state) { summaryFrame(state, Backend::OffscreenGL); }
// llvmpipe draws on threads of its own: the CPU of the whole process, beside the wall time.
BENCHMARK(BM_BattleSummaryFrameOffscreenGL)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// Entering the screen: the payment, the unlocks, the save and the first frame.
void BM_BattleSummaryEntry(benchmark::State& state) {
  SummaryScene scene(Backend::Headless);
  for (auto _ : state) {
    scene.engine->gotoRoom(shell::rooms::kMainMenu);
    scene.engine->step();
    scene.enter();
    // The strips outlive their rooms; keep one run's worth.
    scene.engine->world().each<shell::NotificationSubView>([](shell::NotificationSubView& s) { s.destroy(); });
  }
  if (!scene.ready()) state.SkipWithError("the result screen was not reached");
}
BENCHMARK(BM_BattleSummaryEntry)->Unit(benchmark::kMillisecond);

}  // namespace
