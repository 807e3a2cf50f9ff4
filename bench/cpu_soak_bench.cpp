// The long soak: 200 computer-against-computer fights, headless, with the figures the soak
// is judged by: fights ended by a knock-out (the only end a battle has), the median, 95th
// percentile and longest fight, stalls, battle frames a second, and the computer's punches: the
// share that met nothing (and how many of those from point blank) and the share of all damage
// dealt that punches dealt.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "collection/capsules.h"
#include "cpu_soak.h"
#include "game/description.h"
#include "game/game.h"
#include "modes/saga_data.h"
#include "shell/character_table.h"

namespace {

void BM_CpuSoak(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    shell::GlobalsScope globals;
    platform::Engine engine{game::engineConfig()};
    engine.log().setEcho(false);
    game::setup(engine);
    shell::cargarDatosDeLuchadores();
    modes::createSagaData();
    globals.get().capsules = shell::createCapsuleData();
    int ended = 0, stalled = 0, longest = 0;
    std::string unended;  // the first few, to be replayed
    long frames = 0;
    std::vector<int> lengths;
    testing_battle::PunchFigures punches;
    bool first = true;
    for (const auto& fight : testing_battle::soakFights(n)) {
      const testing_battle::SoakResult r = testing_battle::runSoakFight(engine, globals.get(), fight, first);
      first = false;
      punches.add(r);
      ended += r.knocked_out;
      stalled += r.stalled;
      if (!r.knocked_out && unended.size() < 400)
        unended += '[' + testing_battle::describe(fight) + (r.stalled ? ": " + r.stall_note : "") + "] ";
      longest = std::max(longest, r.frames);
      frames += r.frames;
      if (r.knocked_out) lengths.push_back(r.frames);
    }
    state.SetLabel(unended);
    std::sort(lengths.begin(), lengths.end());
    const auto at = [&](double q) { return lengths.empty() ? 0 : lengths[static_cast<size_t>(q * (lengths.size() - 1))]; };
    state.counters["fights"] = n;
    state.counters["ended"] = ended;
    state.counters["median_frames"] = at(0.5);
    state.counters["p95_frames"] = at(0.95);
    state.counters["stalled"] = stalled;
    state.counters["longest_frames"] = longest;
    state.counters["battle_frames"] = static_cast<double>(frames);
    state.counters["punches"] = static_cast<double>(punches.thrown);
    state.counters["punches_missed_pct"] = 100 * punches.missedShare();
    state.counters["missed_point_blank"] = static_cast<double>(punches.missed_point_blank);
    state.counters["punch_damage_pct"] = 100 * punches.punchDamageShare();
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  }
}
BENCHMARK(BM_CpuSoak)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
