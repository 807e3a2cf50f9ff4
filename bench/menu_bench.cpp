// The main menu's frame (step and draw, 1920 x 1080) on the offscreen OpenGL renderer and on the
// software renderer; a headless process from its start to the first title-screen frame; and the
// peak memory of a headless run that reaches the main menu.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/engine.h"
#include "platform/frontend.h"
#include "platform/sdl_renderer.h"
#include "shell/globals.h"
#include "shell/rooms.h"

using namespace platform;

namespace {

std::filesystem::path benchDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("ki_bench_" + std::to_string(::getpid()) + "_" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "config.ini") << "[Config]\nLANG=\"ESP\"\n";
  return dir;
}

// The game in this process, walked to the main menu (a new game by Enter) on `kind`'s renderer.
struct MenuScene {
  std::filesystem::path dir;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<shell::GlobalsScope> globals;
  std::unique_ptr<Frontend> window;
  SdlRenderer* sdl = nullptr;

  explicit MenuScene(bool offscreen_gl) : dir(benchDir(offscreen_gl ? "gl" : "soft")) {
    globals = std::make_unique<shell::GlobalsScope>();
    engine = std::make_unique<Engine>(EngineConfig{.headless = true, .data_dir = dir.string()});
    engine->log().setEcho(false);
    if (offscreen_gl) {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      window = makeWindowFrontend(*engine);
    } else if (auto soft = SdlRenderer::createSoftware(*engine)) {
      engine->setRenderer(std::move(soft));
    }
    sdl = dynamic_cast<SdlRenderer*>(&engine->renderer());
    game::setup(*engine);
    engine->start();
    engine->step();  // the stored language: on to the title screen
    for (int i = 0; i < 2; ++i) {  // Enter past the prompt, Enter on "Nueva partida"
      engine->input().keyEvent(13, true);
      engine->step();
      engine->input().keyEvent(13, false);
    }
    engine->step();
  }
  ~MenuScene() {
    window.reset();
    engine.reset();
    globals.reset();
    std::filesystem::remove_all(dir);
  }
  bool ready() const { return sdl && engine->roomName() == shell::rooms::kMainMenu; }
  uint32_t frame() {
    engine->step();
    return sdl->readPixel(960, 540);  // waits for the picture, not only for the commands
  }
};

void menuFrame(benchmark::State& state, bool offscreen_gl) {
  MenuScene scene(offscreen_gl);
  if (!scene.ready()) {
    state.SkipWithError("no renderer, or the main menu was not reached");
    return;
  }
  state.SetLabel(scene.sdl->backendName());
  for (auto _ : state) benchmark::DoNotOptimize(scene.frame());
}

void BM_MainMenuFrameOffscreenGL(benchmark::State& state) { menuFrame(state, true); }
BENCHMARK(BM_MainMenuFrameOffscreenGL)->Unit(benchmark::kMillisecond);

void BM_MainMenuFrameSoftware(benchmark::State& state) { menuFrame(state, false); }
BENCHMARK(BM_MainMenuFrameSoftware)->Unit(benchmark::kMillisecond);

// Runs build/game with `args`; returns the child's peak resident memory in MB.
double runChild(const std::vector<std::string>& args, bool& ok) {
  std::vector<std::string> argv_text{GAME_BINARY};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  ok = ok && pid > 0 && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return usage.ru_maxrss / 1024.0;  // ru_maxrss is in kB
}

// Frame 0 finds the stored language and leaves; frame 1 is the title screen's first frame.
void BM_ProcessStartToFirstTitleFrame(benchmark::State& state) {
  auto dir = benchDir("title");
  bool ok = true;
  for (auto _ : state) runChild({"--headless", "--frames", "2", "--data-dir", dir.string()}, ok);
  if (!ok) state.SkipWithError("game run failed");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ProcessStartToFirstTitleFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// From an empty data directory through the selector, the title and a new game to the main menu.
void BM_RunToMainMenuPeakMemory(benchmark::State& state) {
  const std::string script = std::string(GAME_TEST_DATA) + "/scripts/first_run.script";
  double peak = 0;
  bool ok = true;
  for (auto _ : state) {
    auto dir = benchDir("memory");
    std::filesystem::remove(dir / "config.ini");
    peak = std::max(peak, runChild({"--headless", "--frames", "60", "--script", script, "--data-dir", dir.string()}, ok));
    std::filesystem::remove_all(dir);
  }
  if (!ok) state.SkipWithError("game run failed");
  state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_RunToMainMenuPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
