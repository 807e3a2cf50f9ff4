// Move data: parsing a whole catalogue's worth of moves, defining them as timelines, and the
// sweep's playing speed in frames a second.
#include <benchmark/benchmark.h>

#include <string>

#include "moves/move_data_files.h"
#include "game/description.h"
#include "moves/move_interpreter.h"
#include "moves/move_loader.h"
#include "moves/move_numbers.h"
#include "moves/move_sweep.h"
#include "platform/engine.h"

namespace {

// Moves made of the data's own moments (the transcribed moves' bodies dealt round the move
// numbers), `count` of them from the `first` move number on. There are 422 move numbers and a
// number may not repeat in a set, so 450 moves are two sets: all 422 and 28 more.
std::string catalogueText(int first, int count) {
  std::vector<std::string> bodies;
  for (const moves::MoveDataFile& f : moves::moveDataFiles()) {
    std::string body;
    for (size_t start = 0, end; start < std::string(f.text).size(); start = end + 1) {
      const std::string text = f.text;
      end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      if (line.rfind("move ", 0) == 0) {
        if (!body.empty()) bodies.push_back(body);
        body.clear();
      } else if (line.size() > 1 && line[0] == 'm') {
        body += line + "\n";
      }
    }
    if (!body.empty()) bodies.push_back(body);
  }
  std::string out;
  int made = 0;
  for (int n = 0; n < moves::kTimelineNumberCount && made < first + count; ++n) {
    if (moves::numberUse(n) != moves::NumberUse::Move) continue;
    if (made++ < first) continue;
    out += "move " + std::to_string(n) + " tml_bench_" + std::to_string(n) + "\n" + bodies[n % bodies.size()] + "\n";
  }
  return out;
}

void BM_LoadMoves450(benchmark::State& state) {
  const std::string all = catalogueText(0, 422), more = catalogueText(0, 28);
  for (auto _ : state) {
    moves::MoveSet set, extra;
    moves::loadMoveText("all.txt", all, set);
    moves::loadMoveText("more.txt", more, extra);
    if (set.moves.size() != 422 || extra.moves.size() != 28 || !set.errors.empty()) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(set);
  }
  state.counters["moves"] = 450;
}
BENCHMARK(BM_LoadMoves450)->Unit(benchmark::kMillisecond);

void BM_LoadAndDefineMoves450(benchmark::State& state) {
  const std::string all = catalogueText(0, 422), more = catalogueText(0, 28);
  platform::Engine engine{game::engineConfig()};
  for (auto _ : state) {
    moves::MoveSet set, extra;
    moves::loadMoveText("all.txt", all, set);
    moves::loadMoveText("more.txt", more, extra);
    moves::defineMoveData(engine.timelines(), set);
    moves::defineMoveData(engine.timelines(), extra);
  }
}
BENCHMARK(BM_LoadAndDefineMoves450)->Unit(benchmark::kMillisecond);

// What a battle pays: the built-in moves, loaded once, defined as timelines anew.
void BM_DefineBuiltInMoves(benchmark::State& state) {
  moves::builtInMoves();
  platform::Engine engine{game::engineConfig()};
  for (auto _ : state) moves::defineDataMoves(engine.timelines());
  state.counters["moves"] = static_cast<double>(moves::builtInMoves().moves.size());
}
BENCHMARK(BM_DefineBuiltInMoves)->Unit(benchmark::kMillisecond);

// The sweep over the transcribed moves in its three variants.
void BM_SweepFrames(benchmark::State& state) {
  moves::MoveSweep sweep;
  const long before = sweep.framesStepped();
  for (auto _ : state)
    for (int n : {39, 63, 135})
      for (auto v : {moves::SweepVariant::Connect, moves::SweepVariant::Miss, moves::SweepVariant::LowHp})
        benchmark::DoNotOptimize(sweep.run(n, v));
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(sweep.framesStepped() - before), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SweepFrames)->Unit(benchmark::kMillisecond);

}  // namespace
