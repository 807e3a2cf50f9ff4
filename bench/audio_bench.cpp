#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "content/sound_gen.h"
#include "content/sound_table.h"
#include "platform/input.h"
#include "platform/script.h"

using namespace platform;
using namespace content;

namespace {

bool isVoice(SoundKind k) { return k == SoundKind::Shout || k == SoundKind::Voice; }

// Every interface and effect sound of the game's table, made from scratch.
void BM_GenerateInterfaceAndEffectSounds(benchmark::State& state) {
  std::vector<KnownSound> effects;
  for (const KnownSound& s : knownSounds())
    if (s.kind != SoundKind::Music && !isVoice(s.kind)) effects.push_back(s);
  for (auto _ : state)
    for (const KnownSound& s : effects) benchmark::DoNotOptimize(generateSound(s.kind, s.name));
  state.counters["sounds"] = static_cast<double>(effects.size());
}
BENCHMARK(BM_GenerateInterfaceAndEffectSounds)->Unit(benchmark::kMillisecond);

// Every voice: the moves' lines and every entry of every fighter's voice bank.
void BM_GenerateAllVoices(benchmark::State& state) {
  std::vector<std::pair<std::string, SoundKind>> voices;
  for (const KnownSound& s : knownSounds())
    if (isVoice(s.kind)) voices.emplace_back(s.name, s.kind);
  for (const VoiceBank& b : voiceBanks()) {
    std::istringstream in(b.suffixes);
    for (std::string suffix; in >> suffix;) voices.emplace_back(std::string("sfx_") + b.key + "_" + suffix, SoundKind::Voice);
  }
  for (auto _ : state)
    for (const auto& [name, kind] : voices) benchmark::DoNotOptimize(generateSound(kind, name));
  state.counters["sounds"] = static_cast<double>(voices.size());
}
BENCHMARK(BM_GenerateAllVoices)->Unit(benchmark::kMillisecond);

// One music track, as the first play of it makes it.
void BM_GenerateMusicTrack(benchmark::State& state) {
  std::vector<std::string> tracks;
  for (const KnownSound& s : knownSounds())
    if (s.kind == SoundKind::Music) tracks.push_back(s.name);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(generateMusic(tracks[i++ % tracks.size()]));
}
BENCHMARK(BM_GenerateMusicTrack)->Unit(benchmark::kMillisecond);

// One step's input poll in a scripted run: the script's events for the step, then the snapshot,
// with the six touch buttons of a battle in place.
void BM_InputPollWithScript(benchmark::State& state) {
  constexpr long kFrames = 400000;
  std::string text;
  for (long f = 0; f < kFrames; f += 2) {
    text += std::to_string(f) + " key down 90\n" + std::to_string(f) + " touch down 0 300 880\n";
    text += std::to_string(f + 1) + " key up 90\n" + std::to_string(f + 1) + " touch move 0 320 870\n";
  }
  auto parsed = Script::parse(text, "bench.script");
  Script script = std::move(std::get<Script>(parsed));
  Input input;
  for (int b = 0; b < 6; ++b) input.addVirtualKey(1400 + 80 * b, 800, 70, 70, 'Z' - b);
  long frame = 0;
  for (auto _ : state) {
    script.feed(frame++, input);
    input.beginStep();
    benchmark::DoNotOptimize(input.keyHeld('Z'));
  }
}
BENCHMARK(BM_InputPollWithScript)->Iterations(400000)->Unit(benchmark::kMicrosecond);

}  // namespace
