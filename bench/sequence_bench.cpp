// A battle frame with a move's sequence playing: the element's tracks, its three track objects
// carrying both fighters and holding the camera, and a message every few frames.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/multi_track_camera.h"
#include "combat/combo_manager.h"
#include "combat/control.h"
#include "combat/solid.h"
#include "game/description.h"
#include "moves/sequence_manager.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/sequence.h"
#include "shell/character_table.h"
#include "shell/globals.h"

namespace {

using platform::SequenceKey;

// A looping strike: eight sprite tracks, the three track objects, a zoom and a heavy hit a loop.
platform::SequenceAsset strike() {
  // Keys sit on frames 0 and n - 1 = 59, the first and last of the 60, so each track spans the
  // whole loop.
  constexpr int n = 60;
  platform::SequenceAsset a{"seq_bench_strike", n, true, {}};
  // The tracks cross one another: track 0 runs from x -100 to 100, track 4 stays at 0 and track 7
  // runs from 75 to -75. All eight rise from y 0 to -40.
  for (int i = 0; i < 8; ++i)
    a.tracks.push_back({"spr_hit_heavy",
                        {SequenceKey{.frame = 0, .x = -100.0 + 25 * i, .image_speed = 0.4, .angle = 10.0 * i},
                         SequenceKey{.frame = n - 1, .x = 100.0 - 25 * i, .y = -40, .image_speed = 0.4}}});
  // Each object track slides 40 pixels right over the loop, so the one that starts at -60 ends at
  // -20.
  auto track = [&](const char* object, double x) {
    a.instances.push_back({object, {SequenceKey{.frame = 0, .x = x}, SequenceKey{.frame = n - 1, .x = x + 40}}});
  };
  track("SequencePlayerReset", -60);
  track("SequenceTarget", 60);
  track("SequenceTrackCamera", 0);
  a.messages = {{10, "zoom_1.2"}, {30, "heavyHurt"}};
  return a;
}

// The whole battle is set up once, outside the timed loop, so the figure covers engine.step()
// alone.
void BM_BattleFrameWithASequence(benchmark::State& state) {
  shell::GlobalsScope globals;
  platform::Engine engine{game::engineConfig()};
  engine.log().setEcho(false);
  engine.setRenderer(std::make_unique<platform::RecordingRenderer>());
  shell::__init_global();
  shell::cargarDatosDeLuchadores();
  engine.rooms().add({.name = "arena", .width = 3840, .height = 1720});
  engine.start("arena");
  // The floor fills the room from y 1540 down to its bottom edge, 1540 + 180 = 1720.
  combat::createFloor(engine.world(), 1540, 3840, 180);
  combat::PlayerBase* pair[2];
  for (int i = 0; i < 2; ++i) {
    auto* f = engine.world().create<combat::obj_control_cpu>(1500 + i * 300, 1200);
    f->loadSprites(i * 13);
    f->sprite_index = f->mask_index = f->sprite_idle;
    f->index_team = i;
    f->ENABLED_CPU = false;
    auto* combo = engine.world().create<combat::ComboManager>(f->x, f->y);
    f->_combo_manager = combo->id();
    pair[i] = f;
  }
  // The fighters refer to each other by id, so the links wait until both exist.
  pair[0]->enemigo = pair[1]->id();
  pair[1]->enemigo = pair[0]->id();
  auto* camera = engine.world().create<battle::MultiTrackCamera>(1800, 1000);
  camera->init({pair[0]->id(), pair[1]->id()});
  // The number 3 is what the start call below asks for. Declared after the engine, the asset is
  // released before the engine is destroyed.
  platform::ScopedSequenceAsset asset(3, strike());
  moves::start_sequence_special(*pair[0], 3, pair[1]->x, pair[1]->y);
  for (auto _ : state) engine.step();
  // The asset loops, so one manager must still be there at the end. Any other count would mean the
  // timed frames were not all of the intended kind, and the result is marked as an error.
  if (engine.world().count<moves::SequenceManager>() != 1) state.SkipWithError("the sequence ended");
}
BENCHMARK(BM_BattleFrameWithASequence)->Unit(benchmark::kMicrosecond);

}  // namespace
