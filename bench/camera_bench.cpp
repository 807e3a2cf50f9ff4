#include <benchmark/benchmark.h>

#include <vector>

#include "battle/multi_track_camera.h"
#include "game/description.h"
#include "platform/engine.h"

namespace {

struct Tracked : platform::Instance {
  GAME_OBJECT(Tracked, platform::Instance)
};

// One end-of-frame camera update framing 10 tracked fighters (boxes from their mask) in a wide
// room, shaking, with one fighter moving so the box changes every update.
void BM_CameraUpdate10Tracked(benchmark::State& state) {
  platform::Engine engine{game::engineConfig()};
  engine.log().setEcho(false);
  const int mask = engine.sprites().define(
      {.name = "spr_bench_box", .width = 100, .height = 200, .xorigin = 50, .yorigin = 200, .bbox_right = 99, .bbox_bottom = 199});
  engine.rooms().add({.name = "arena", .width = 6000, .height = 2400});
  engine.start("arena");
  std::vector<int> ids;
  std::vector<Tracked*> fighters;
  for (int i = 0; i < 10; ++i) {
    Tracked* t = engine.world().create<Tracked>(1500 + i * 250, 1800);
    t->mask_index = mask;
    fighters.push_back(t);
    ids.push_back(t->id());
  }
  auto* camera = engine.world().create<battle::MultiTrackCamera>(3000, 1200);
  camera->init(ids);
  camera->stopFijacion();
  double dx = 3;
  for (auto _ : state) {
    fighters[0]->x += dx;
    if (fighters[0]->x < 500 || fighters[0]->x > 1500) dx = -dx;
    if (camera->_shake_remain < 0) camera->Shake_Camera(5, 30);
    camera->update();
    benchmark::DoNotOptimize(camera->x);
  }
}
BENCHMARK(BM_CameraUpdate10Tracked);

}  // namespace
