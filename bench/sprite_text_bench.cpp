#include <benchmark/benchmark.h>

#include <string>

#include "platform/art.h"
#include "game/description.h"

#include "platform/engine.h"
#include "shell/globals.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"

namespace {

// A busy menu screen's worth of sprite-font text in one frame: 40 lines of 30 characters,
// accents included, into a null renderer.
void BM_SpriteText40Lines(benchmark::State& state) {
  platform::Engine engine{game::engineConfig()};
  platform::SpriteArt font;  // a strip that reaches code 255, so every character draws
  font.info.name = "spr_font";
  font.info.frames = 224;
  engine.art().add(font);
  engine.sprites().define(engine.art().describe("spr_font").value());
  const std::string line = "Compra mas capsulas: Pelloq niño";
  for (auto _ : state) {
    for (int i = 0; i < 40; ++i) shell::dibujarTextoNeutro(line, 100, 20.0 * i, 22, 2);
  }
  state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_SpriteText40Lines)->Unit(benchmark::kMicrosecond);

// What screens do when they are created: a handful of look-ups by key.
void BM_GetText(benchmark::State& state) {
  platform::Engine engine{game::engineConfig()};
  shell::GlobalsScope globals;
  shell::init_langs_list("ESP");
  int key = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(shell::get_text(key));
    key = (key + 7) % 136;
  }
}
BENCHMARK(BM_GetText);

}  // namespace
