// A fight in a window, through the game's own loop: 600 steps (ten seconds of play at 60 steps a
// second) of a 1 v 1 on the Lair, both sides the computer's, on SDL's software renderer and on
// OpenGL (Mesa's llvmpipe), with SDL's offscreen video driver. The window keeps to the clock, so
// the wall time is ten seconds when every step keeps up; `pictures` counts the new pictures shown,
// 600 when none was skipped, and `presents` every present, the same picture again included. The
// CPU is the whole process's, llvmpipe's threads included.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/battle_setup.h"
#include "game/battle_harness.h"
#include "game/description.h"
#include "game/game.h"
#include "platform/app.h"
#include "platform/engine.h"
#include "platform/frontend.h"
#include "platform/sdl_renderer.h"
#include "shell/globals.h"

namespace {

constexpr long kSteps = 600;
constexpr int kLair = 6;

void BM_WindowFight600Steps(benchmark::State& state) {
  const bool software = state.range(0) == 0;
  const auto dir = std::filesystem::temp_directory_path() / ("ki_bench_window_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (software) setenv("SDL_RENDER_DRIVER", "software", 1);

  battle::BattleSetup fight;
  fight.background_selected = kLair;
  fight.team = std::array<std::vector<int>, 2>{std::vector<int>{0}, std::vector<int>{60}};
  fight.intro_enabled = false;
  fight.cpu_control = {true, true};
  platform::Options options;
  options.frames = kSteps;
  options.data_dir = dir.string();
  options.log_file = "/dev/null";  // the fight's debug lines

  std::string backend;
  long pictures = 0, presents = 0;
  bool ok = true;
  for (auto _ : state) {
    shell::GlobalsScope globals;
    const int status = platform::runGame(
        options, game::description(),
        [&](platform::Engine& engine) {
          if (auto* sdl = dynamic_cast<platform::SdlRenderer*>(&engine.renderer())) backend = sdl->backendName();
          game::setup(engine);
          game::setupBattleHarness(engine, fight);
        },
        [&](platform::Engine& engine) {
          const platform::WindowCounts& counts = engine.services().get<platform::WindowCounts>();
          pictures += counts.pictures_shown;
          presents += counts.presents;
        });
    ok = ok && status == 0;
  }
  unsetenv("SDL_RENDER_DRIVER");
  std::filesystem::remove_all(dir);
  if (!ok) return state.SkipWithError("game run failed");
  if (backend.empty()) return state.SkipWithError("no window");
  state.SetLabel(backend);
  state.counters["pictures"] = benchmark::Counter(double(pictures), benchmark::Counter::kAvgIterations);
  state.counters["presents"] = benchmark::Counter(double(presents), benchmark::Counter::kAvgIterations);
  state.counters["steps"] = double(kSteps);
}
// 0: the software renderer; 1: OpenGL.
BENCHMARK(BM_WindowFight600Steps)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
