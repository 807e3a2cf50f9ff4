// The main menu's frame (step and draw, 1920 x 1080) on the offscreen OpenGL renderer and on the
// software renderer; a headless process from its start to the first title-screen frame; and the
// game's peak memory in a headless run that reaches the main menu.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/description.h"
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
    engine = std::make_unique<Engine>(game::engineConfig(EngineConfig{.headless = true, .data_dir = dir.string()}));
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
// llvmpipe draws on threads of its own: the CPU of the whole process, beside the wall time.
BENCHMARK(BM_MainMenuFrameOffscreenGL)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_MainMenuFrameSoftware(benchmark::State& state) { menuFrame(state, false); }
BENCHMARK(BM_MainMenuFrameSoftware)->Unit(benchmark::kMillisecond);

// The peak resident memory of process `pid`'s own image, in kB (-1 when unknown).
long peakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

struct ChildRun {
  bool ok = false;     // exited with status 0
  double peak_mb = 0;  // the game's peak resident memory; 0 when it could not be read
};

// Runs build/game with `args`. Not the child's rusage for its memory: its maximum counts the
// forked copy of this process before the game replaced it. The child is traced so that it stops
// as it exits, while its memory still stands for reading.
ChildRun runChild(const std::vector<std::string>& args) {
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
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  long peak_kb = -1;
  int status = 0;
  bool exited = false, exit_traced = false;
  while (pid > 0 && waitpid(pid, &status, 0) == pid) {
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      break;
    }
    if (!WIFSTOPPED(status)) continue;
    const int signal = WSTOPSIG(status);
    if (signal == SIGTRAP && (status >> 16) == PTRACE_EVENT_EXIT) {
      peak_kb = peakResidentKb(pid);
      ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    } else if (signal == SIGTRAP && !exit_traced) {  // the game's image is in: stop it again as it exits
      exit_traced = true;
      ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
      ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    } else {
      ptrace(PTRACE_CONT, pid, nullptr, signal);
    }
  }
  return {exited, peak_kb > 0 ? peak_kb / 1024.0 : 0};
}

// Frame 0 finds the stored language and leaves; frame 1 is the title screen's first frame.
void BM_ProcessStartToFirstTitleFrame(benchmark::State& state) {
  auto dir = benchDir("title");
  bool ok = true;
  for (auto _ : state) ok = runChild({"--headless", "--frames", "2", "--data-dir", dir.string()}).ok && ok;
  if (!ok) state.SkipWithError("game run failed");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ProcessStartToFirstTitleFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// From an empty data directory through the selector, the title and a new game to the main menu:
// the game's own peak, the largest of the runs.
void BM_RunToMainMenuPeakMemory(benchmark::State& state) {
  const std::string script = std::string(GAME_TEST_DATA) + "/scripts/first_run.script";
  double peak = 0;
  bool ok = true, read = true;
  for (auto _ : state) {
    auto dir = benchDir("memory");
    std::filesystem::remove(dir / "config.ini");
    ChildRun run = runChild({"--headless", "--frames", "60", "--script", script, "--data-dir", dir.string()});
    ok = ok && run.ok;
    read = read && run.peak_mb > 0;
    peak = std::max(peak, run.peak_mb);
    std::filesystem::remove_all(dir);
  }
  if (!ok) return state.SkipWithError("game run failed");
  if (!read) return state.SkipWithError("the game's peak memory could not be read (may this process trace its child?)");
  state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_RunToMainMenuPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
