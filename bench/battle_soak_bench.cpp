// The long run of the disturbed soak: seeded computer battles of every battle type that ends,
// with random moves, actions and keys in their first 200 frames, with the figures it is judged
// by: battles that reached their end, the longest, frames outside the arena, and frames a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "battle_soak.h"
#include "collection/capsules.h"
#include "game/description.h"
#include "game/game.h"
#include "modes/saga_data.h"
#include "platform/render.h"
#include "shell/character_table.h"

namespace {

void BM_BattleSoak(benchmark::State& state) {
  const int per_type = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Battles that end in a mode may save: a folder of the run's own, never the player's.
    const auto dir = std::filesystem::temp_directory_path() / ("battle_soak_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    shell::GlobalsScope globals;
    platform::Engine engine(game::engineConfig(platform::EngineConfig{.headless = true, .data_dir = dir.string()}));
    engine.setRenderer(std::make_unique<platform::NullRenderer>());
    engine.log().setEcho(false);
    game::setup(engine);
    shell::cargarDatosDeLuchadores();
    modes::createSagaData();
    globals.get().capsules = shell::createCapsuleData();
    int battles = 0, ended = 0, outside = 0, longest = 0;
    long frames = 0;
    std::string unended, longest_one;  // the first few unended, to be replayed
    bool first = true;
    for (int type : testing_battle::kSoakBattleTypes) {
      for (int i = 0; i < per_type; ++i) {
        const auto b = testing_battle::randomSoakBattle(type, static_cast<uint64_t>(i + 1));
        const testing_battle::SoakOutcome r = testing_battle::runSoakBattle(engine, globals.get(), b, first);
        first = false;
        ++battles;
        ended += r.ended;
        outside += r.outside > 0;
        frames += r.frames;
        if (!r.ended && unended.size() < 600) unended += '[' + testing_battle::describe(b) + ": " + r.note + "] ";
        if (r.frames > longest) longest = r.frames, longest_one = testing_battle::describe(b);
      }
    }
    state.SetLabel(unended.empty() ? "longest: " + longest_one : unended);
    state.counters["battles"] = battles;
    state.counters["ended"] = ended;
    state.counters["with_frames_outside"] = outside;
    state.counters["longest_frames"] = longest;
    state.counters["battle_frames"] = static_cast<double>(frames);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(dir);
  }
}
BENCHMARK(BM_BattleSoak)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
