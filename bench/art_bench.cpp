/*
 * Measures how long it takes to make the game's sprite art, at three scales: the whole set, one
 * fighter's poses, and the start of a room that looks up ten fighters' sprites. Each benchmark
 * builds the roster table before timing and registers it with a generator before asking for art,
 * since the pose names come from those records. The first and last rebuild their generator or
 * engine in every pass, while the middle one keeps a single generator throughout.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/art_generator.h"
#include "game/description.h"
#include "game/fighter_art.h"
#include "platform/engine.h"
#include "roster/roster.h"

using namespace platform;
using namespace content;

namespace {

// Every sprite name the roster's records use, besides the listed ones.
std::vector<std::string> rosterSpriteNames(const std::vector<roster::CharacterRecord>& records) {
  // Duplicates are kept, so a sprite shared by two records is listed, made and counted once for
  // each use.
  std::vector<std::string> names;
  for (const auto& r : records)
    for (const std::string* s : {&r.sprite_caida, &r.sprite_salto, &r.sprite_idle, &r.sprite_delante, &r.sprite_atras,
                                 &r.sprite_carga, &r.sprite_ki_small, &r.sprite_hurt, &r.sprite_punch_1, &r.sprite_punch_2,
                                 &r.sprite_punch_3, &r.sprite_punch_4, &r.sprite_hiper_damaged, &r.sprite_punch_air,
                                 &r.sprite_defeat, &r.sprite_block, &r.sprite_precarga, &r.marco})
      if (!isListedArt(*s)) names.push_back(*s);
  return names;
}

// Making the pixels of every listed sprite and of every pose of the 130 fighters, from scratch.
void BM_GenerateWholeManifest(benchmark::State& state) {
  auto records = roster::buildCharacterTable();
  std::vector<std::string> names = artManifestNames();
  for (const auto& n : rosterSpriteNames(records)) names.push_back(n);
  long frames = 0;
  for (auto _ : state) {
    // A fresh generator per pass keeps art from an earlier pass from being reused; its
    // registration is therefore part of the measured time.
    GeneratedArt gen;
    game::registerFighterArt(gen, records);
    // Reset so that the counter reports the frames of one pass, not the sum of all three.
    frames = 0;
    for (const auto& n : names)
      if (auto art = gen.make(n)) frames += static_cast<long>(art->frames.size());
    benchmark::DoNotOptimize(frames);
  }
  state.counters["sprites"] = static_cast<double>(names.size());
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_GenerateWholeManifest)->Unit(benchmark::kMillisecond)->Iterations(3);

// One fighter's whole set of poses: what a battle asks for when a fighter is loaded.
void BM_GenerateOneFighter(benchmark::State& state) {
  auto records = roster::buildCharacterTable();
  // Built outside the timed loop, so registration is not measured here.
  GeneratedArt gen;
  game::registerFighterArt(gen, records);
  std::string stem = roster::spriteStem(records[0]);
  for (auto _ : state)
    for (const auto& suffix : fighterPoseSuffixes()) benchmark::DoNotOptimize(gen.make("spr_" + stem + "_" + suffix));
}
BENCHMARK(BM_GenerateOneFighter)->Unit(benchmark::kMillisecond);

// A battle room's start: ten fighters' sprites looked up by the room, made before its first frame.
void BM_BattleRoomStartArt(benchmark::State& state) {
  auto records = roster::buildCharacterTable();
  for (auto _ : state) {
    Engine engine{game::engineConfig()};
    engine.log().setEcho(false);
    game::registerFighterArt(content::artGenerator(engine), records);
    // The lambda holds the records by reference, so they must outlive the engine; they are
    // declared outside the loop for that.
    engine.rooms().add({.name = "battle", .creation_code = [&records] {
                          for (int id = 0; id < 10; ++id) {
                            // Steps of 7 pick records 0, 7, 14 up to 63, so the table needs at
                            // least 64 entries. With 20 names each, the room makes 200 lookups.
                            const auto& r = records[id * 7];
                            for (const std::string* s : {&r.sprite_idle, &r.sprite_delante, &r.sprite_atras, &r.sprite_caida,
                                                         &r.sprite_salto, &r.sprite_carga, &r.sprite_ki_small, &r.sprite_hurt,
                                                         &r.sprite_punch_1, &r.sprite_punch_2, &r.sprite_punch_3,
                                                         &r.sprite_punch_4, &r.sprite_hiper_damaged, &r.sprite_punch_air,
                                                         &r.sprite_defeat, &r.sprite_block, &r.sprite_precarga, &r.marco,
                                                         &r.sprite_ki, &r.sprite_dash})
                              platform::engine().sprites().index(*s);
                          }
                        }});
    engine.start("battle");
    // Overwritten in each pass, so the last engine's figure is the one reported.
    state.counters["prepare_ms"] = engine.artPrepareMs();
  }
}
BENCHMARK(BM_BattleRoomStartArt)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
