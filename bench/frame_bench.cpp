#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/draw.h"
#include "game/description.h"
#include "platform/engine.h"

using namespace platform;

namespace {

struct Busy : Instance {
  GAME_OBJECT(Busy, Instance)
  double t = 0;
  void onStep() override {
    t += 1;
    x += 0.5;
    if (x > 1900) x = 0;
  }
  void onDraw() override { drawSpriteExt(0, image_index, x, y, 1, 1, 0, 0xFFFFFF, 1); }
};

// One frame of 1,000 live instances, each with a step and a draw event, into a null renderer.
void BM_FrameWith1000Instances(benchmark::State& state) {
  Engine engine{game::engineConfig()};
  engine.rooms().add({.name = "bench"});
  engine.start();
  for (int i = 0; i < 1000; ++i) engine.world().createDepth<Busy>(i % 1920, i % 1080, i % 7);
  for (auto _ : state) engine.step();
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000Instances)->Unit(benchmark::kMicrosecond);

// A whole headless process running 10,000 empty frames.
void BM_HeadlessProcess10000Frames(benchmark::State& state) {
  std::string cmd = std::string(GAME_BINARY) + " --headless --frames 10000 --data-dir /tmp/game_bench_data >/dev/null 2>&1";
  for (auto _ : state) {
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("game run failed");
  }
}
BENCHMARK(BM_HeadlessProcess10000Frames)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
