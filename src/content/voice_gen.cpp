// Voices: a buzzing glottal source through three vowel formants, one to three syllables a line.
// The fighter's token in the name sets the pitch and the size of the voice; the rest of the name
// (hit, hurt, charge, intro, ult ...) the shape of the line.
#include <string_view>

#include "content/sound_gen.h"
#include "platform/synth.h"

namespace content {

using namespace platform;

using namespace synth;

namespace {

struct Vowel {
  double f1, f2, f3;
};
constexpr Vowel kVowels[] = {
    {800, 1200, 2500},  // a
    {500, 1750, 2450},  // e
    {330, 2200, 2900},  // i
    {520, 860, 2450},   // o
    {360, 720, 2400},   // u
    {620, 1150, 2400},  // schwa, as in "uh"
};
enum { A, E, I, O, U, UH };

struct Syllable {
  double start, length;    // seconds
  int vowel_from, vowel_to;
  double f0_from, f0_to;   // times the voice's own pitch
  double level;
  double breath;           // share of noise in the source
  double onset;            // seconds of a breathy "h" before the voice
};

struct Line {
  double f0 = 150;    // the voice's pitch in Hz
  double tract = 1;   // formant scale: a bigger body has lower formants
  std::vector<Syllable> syllables;
  double seconds = 0.3;
};

// "sfx_lanzik_hit_2" -> token "lanzik", rest "hit_2"; also "snd_lanzik_ult_1".
void splitName(const std::string& name, std::string& token, std::string& rest) {
  std::string_view s = name;
  if (s.substr(0, 4) == "sfx_" || s.substr(0, 4) == "snd_") s.remove_prefix(4);
  size_t cut = s.find('_');
  token = std::string(s.substr(0, cut));
  rest = cut == std::string_view::npos ? "" : std::string(s.substr(cut + 1));
}

bool startsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

Line planLine(SoundKind kind, const std::string& name) {
  std::string token, rest;
  splitName(name, token, rest);
  Line line;
  Rng who(hashName(token));
  double size = who.uniform();  // 0 small and high, 1 big and low
  line.f0 = 255 - 170 * size;
  line.tract = 1.16 - 0.3 * size;
  Rng r(hashName(name));
  auto vowel = [&] { return r.below(6); };
  auto jitter = [&](double v) { return v * r.range(0.92, 1.08); };

  auto add = [&](double start, double length, int v0, int v1, double p0, double p1, double level, double breath,
                 double onset) { line.syllables.push_back({start, length, v0, v1, p0, p1, level, breath, onset}); };
  if (kind == SoundKind::Voice) {
    if (startsWith(rest, "strong_hit")) {
      add(0, jitter(0.42), I, A, 1.25, 1.05, 1.0, 0.15, 0.03);  // "hyaa!"
    } else if (startsWith(rest, "hit")) {
      int v = r.below(3) == 0 ? E : A;
      add(0, jitter(0.22), v, v, 1.15, 0.95, 0.9, 0.2, 0.025);  // "hah!"
    } else if (startsWith(rest, "hurt")) {
      add(0, jitter(0.38), UH, U, 1.1, 0.7, 0.9, 0.3, 0.01);  // "ugh"
    } else if (startsWith(rest, "defeat")) {
      add(0, jitter(0.85), A, UH, 1.2, 0.55, 1.0, 0.3, 0.02);  // "aaargh"
    } else {  // charge, carga: a long rising "haaaa"
      add(0, jitter(1.25), A, A, 0.9, 1.35, 1.0, 0.22, 0.06);
    }
  } else {
    // A move's line: intro a call and an answer, specials a cry, the ultimate a build and a shout.
    int count = startsWith(rest, "ult") ? 3 : startsWith(rest, "intro") ? 2 : 1 + r.below(2);
    double at = 0;
    for (int i = 0; i < count; ++i) {
      bool last = i == count - 1;
      double length = last ? jitter(0.5) : jitter(0.2);
      double rise = last ? r.range(1.15, 1.35) : r.range(0.95, 1.1);
      add(at, length, vowel(), last ? A : vowel(), rise, last ? rise * 0.85 : rise, last ? 1.0 : 0.75, 0.18, 0.03);
      at += length + jitter(0.06);
    }
  }
  double end = 0;
  for (const auto& s : line.syllables) end = std::max(end, s.start + s.onset + s.length);
  line.seconds = end + 0.04;
  return line;
}

}  // namespace

double voiceSeconds(SoundKind kind, const std::string& name) {
  return static_cast<double>(frames(planLine(kind, name).seconds)) / kRate;
}

Pcm generateVoice(SoundKind kind, const std::string& name) {
  Line line = planLine(kind, name);
  size_t n = frames(line.seconds);
  std::vector<float> buf(n);
  Rng noise(hashName(name) ^ 0x5EEDull);
  for (const Syllable& s : line.syllables) {
    Osc glottis;
    Svf f1, f2, f3;
    OnePole tilt;
    tilt.setCutoff(3500);
    size_t first = static_cast<size_t>(s.start * kRate);
    double total = s.onset + s.length;
    size_t count = std::min(n - std::min(n, first), frames(total));
    for (size_t i = 0; i < count; ++i) {
      double t = static_cast<double>(i) / kRate;
      double voiced_t = t - s.onset;
      double x = std::clamp(voiced_t / s.length, 0.0, 1.0);
      if (i % 32 == 0) {  // formants glide from one vowel to the next
        const Vowel& a = kVowels[s.vowel_from];
        const Vowel& b = kVowels[s.vowel_to];
        double k = line.tract;
        f1.set((a.f1 + (b.f1 - a.f1) * x) * k, 8);
        f2.set((a.f2 + (b.f2 - a.f2) * x) * k, 12);
        f3.set((a.f3 + (b.f3 - a.f3) * x) * k, 16);
      }
      double f0 = line.f0 * (s.f0_from + (s.f0_to - s.f0_from) * x) * (1 + 0.012 * sin01(t * 5.2));
      double buzz = voiced_t >= 0 ? saw(glottis.tick(f0), f0) : 0;
      double breath = noise.noise() * (voiced_t < 0 ? 1.0 : s.breath);
      double src = tilt.lowpass(buzz * (1 - s.breath) + breath);
      f1.process(src);
      f2.process(src);
      f3.process(src);
      double voiced = f1.band + 0.6 * f2.band + 0.3 * f3.band;
      double env = voiced_t < 0 ? 0.35 * t / s.onset : envASR(voiced_t, s.length, 0.015, s.length * 0.45);
      buf[first + i] += static_cast<float>(voiced * env * s.level);
    }
  }
  return toPcm(buf, 1, 0.85);
}

}  // namespace content
