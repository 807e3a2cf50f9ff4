// A frame with 2,000 live particles: the system steps them and draws them into the headless
// renderer (the one `--headless` runs use, which keeps each frame's commands). Streams keep the
// count steady: 20 new particles a step that live 100 steps each.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/draw.h"
#include "game/description.h"
#include "platform/engine.h"
#include "platform/ondemand_renderer.h"
#include "platform/particles.h"
#include "platform/sdl_renderer.h"

using namespace platform;

namespace {

void BM_FrameWith2000Particles(benchmark::State& state) {
  Engine engine{game::engineConfig()};
  engine.log().setEcho(false);
  if (state.range(0) == 1) {
    auto pictures = SdlRenderer::createSoftware(engine);
    if (!pictures) {
      state.SkipWithError("no software renderer");
      return;
    }
    engine.setRenderer(std::make_unique<OnDemandRenderer>(engine, std::move(pictures)));
  }
  engine.rooms().add({.name = "bench", .width = 3840, .height = 1720});
  engine.start();
  ParticleSystem* ps = createParticleSystem(engine.world(), -50);
  // Four kinds of particle, as a battle mixes them: explosions, rings, sparks and rocks.
  ParticleType explosion, ring, spark, rock;
  explosion.setSprite(spriteIndex("spr_gfx_xplosion_2"), true, true, false).setSize(0.5, 1, -0.005).setAlpha3(0.6, 0.7, 0.2);
  ring.setShape(ParticleShape::Ring).setSize(1, 2, -0.01).setColour(c_blue).setAlpha2(0.5, 1);
  spark.setShape(ParticleShape::Spark).setSpeed(2, 6, -0.02).setDirection(0, 359, 1, 4).setBlend(true);
  rock.setSprite(spriteIndex("spr_particle_rock"), false, false, true).setSpeed(2, 4, 0).setDirection(45, 150, 0)
      .setGravity(0.05, 270).setOrientation(0, 0, 0, true);
  const ParticleType* types[] = {&explosion, &ring, &spark, &rock};
  for (const ParticleType* t : types) {
    ParticleType live = *t;
    live.setLife(100, 100);
    const int e = ps->emitterCreate();
    ps->emitterRegion(e, {.x1 = 200, .x2 = 1700, .y1 = 200, .y2 = 900, .shape = EmitterShape::Ellipse});
    ps->emitterStream(e, live, 5);
  }
  for (int i = 0; i < 100; ++i) engine.step();  // fill up to the steady count
  for (auto _ : state) engine.step();
  state.counters["particles"] = ps->count();
  state.SetItemsProcessed(state.iterations() * ps->count());
}
// 0: the null renderer (the logic and the commands alone); 1: the headless renderer.
BENCHMARK(BM_FrameWith2000Particles)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
