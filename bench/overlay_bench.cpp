#include <benchmark/benchmark.h>

#include "collection/capsules.h"
#include "game/description.h"
#include "platform/engine.h"
#include "roster/sound_manager.h"
#include "shell/character_table.h"
#include "shell/globals.h"
#include "shell/overlays.h"

namespace {

// A fighter load builds a new voice bank: eight look-ups by name, up to 16 names each.
void BM_SoundManagerInitWithData(benchmark::State& state) {
  platform::Engine engine{game::engineConfig()};
  engine.log().setEcho(false);
  shell::GlobalsScope scope;
  shell::cargarDatosDeLuchadores();
  const auto& table = scope.get().character;
  size_t i = 0;
  for (auto _ : state) {
    auto* manager = engine.world().create<roster::SoundManager>(0, 0);
    manager->initWithData(table[i++ % table.size()]);
    benchmark::DoNotOptimize(manager->hurt_sounds.data());
    manager->destroy();
    engine.world().collect();
  }
}
BENCHMARK(BM_SoundManagerInitWithData);

// One frame with a confirmation window, a strip and a snackbar open (headless, nothing drawn).
void BM_OverlaysFrame(benchmark::State& state) {
  platform::Engine engine{game::engineConfig()};
  engine.log().setEcho(false);
  shell::GlobalsScope scope;
  scope.get().capsules = shell::createCapsuleData();
  engine.rooms().add({.name = "sala_bench"});
  engine.start("sala_bench");
  auto& world = engine.world();
  for (auto _ : state) {
    if (!world.any<shell::ConfirmSubView>()) world.create<shell::ConfirmSubView>(0, 0);
    if (!world.any<shell::NotificationSubView>())
      shell::createNotificationView(shell::createNotificationFromCapsules({0, 1, 2}));
    if (!world.any<shell::SnackbarView>()) shell::showSnackbar("Código incorrecto");
    engine.step();
  }
}
BENCHMARK(BM_OverlaysFrame);

}  // namespace
