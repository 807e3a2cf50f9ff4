#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "collection/capsules.h"
#include "front/control_game.h"
#include "game/description.h"
#include "game/game.h"
#include "platform/buffer.h"
#include "platform/engine.h"
#include "shell/globals.h"
#include "shell/profile.h"
#include "shell/save_data.h"

namespace {

std::string benchDir(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(dir);
  return dir.string();
}

// A save with every list filled: capsules bought and offered, chapters won, recent fighters,
// missions rated, achievements and survival records.
struct FullSave {
  platform::Engine engine{game::engineConfig(platform::EngineConfig{.headless = true, .data_dir = benchDir("ki_save_bench")})};
  shell::GlobalsScope scope;
  FullSave() {
    engine.log().setEcho(false);
    game::setup(engine);
    engine.start();
    shell::createNewSaveData();
    shell::Globals& g = scope.get();
    for (int pos = 0; pos < 169; pos += 2) collection::buyCapsule(pos);
    for (int pos = 1; pos < 169; pos += 2) collection::unlockCapsule(g.capsules[size_t(pos)]);
    for (auto& row : g.gameData->history_chapters) row.assign(50, 3);
    g.profile = shell::createProfile("Pelloq niño", 12);
    for (int i = 0; i < 50; ++i) shell::addProfileRecentFighter(i, 50);
    for (auto& m : g.missions100) m = {true, 4};
    for (auto& a : g.achievements) a.unlocked = true;
    g.survival_best_waves = {10, 20, 30};
    shell::saveData();
  }
};

void BM_saveData(benchmark::State& state) {
  FullSave save;
  for (auto _ : state) {
    save.engine.log().clear();
    if (!shell::saveData()) state.SkipWithError("save failed");
  }
  state.counters["bytes"] = double(shell::buildSaveBuffer().size());
}
BENCHMARK(BM_saveData)->Unit(benchmark::kMicrosecond);

void BM_loadData(benchmark::State& state) {
  FullSave save;
  for (auto _ : state) {
    save.engine.log().clear();
    if (shell::loadData() != shell::LoadOutcome::Loaded) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_loadData)->Unit(benchmark::kMicrosecond);

// A full save whose first list count is all ones: the loader reads the file again at each count
// the list could have held until the rest reads whole (85 entries here). With the file also cut
// short no count does, and every one up to the capsule table's size is tried.
void BM_loadDamagedCount(benchmark::State& state) {
  FullSave save;
  std::vector<uint8_t> bytes = shell::buildSaveBuffer().bytes();
  for (int i = 4; i < 8; ++i) bytes[size_t(i)] = 0xFF;
  if (state.range(0) == 1) bytes.resize(bytes.size() - 3);
  for (auto _ : state) {
    save.engine.log().clear();
    if (shell::loadSaveBuffer(platform::Buffer(bytes)) != shell::LoadOutcome::Repaired)
      state.SkipWithError("not repaired");
  }
}
BENCHMARK(BM_loadDamagedCount)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The bytes alone, without the disk: what the file system adds shows against saveData.
void BM_buildSaveBuffer(benchmark::State& state) {
  FullSave save;
  for (auto _ : state) benchmark::DoNotOptimize(shell::buildSaveBuffer());
}
BENCHMARK(BM_buildSaveBuffer)->Unit(benchmark::kMicrosecond);

// The start-up controller's create event: the roster, saga and capsule tables and the globals.
void BM_controlGameCreate(benchmark::State& state) {
  platform::Engine engine{game::engineConfig()};
  shell::GlobalsScope scope;
  engine.objects().add<front::obj_control_game>();
  for (auto _ : state) {
    auto* controller = engine.world().create<front::obj_control_game>(0, 0);
    state.PauseTiming();
    engine.world().destroyAll();
    engine.world().collect();
    state.ResumeTiming();
    benchmark::DoNotOptimize(controller);
  }
}
BENCHMARK(BM_controlGameCreate)->Unit(benchmark::kMicrosecond);

}  // namespace
