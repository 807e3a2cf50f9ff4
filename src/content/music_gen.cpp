// Music: a looping piece per track name. The name seeds the key, the mode, the tempo, a four-chord
// progression, the bass figure, the arpeggio and a lead melody; eight bars in all, the second
// four with the melody. Every note that rings past the end wraps to the start, so the loop has
// no seam.
#include <array>
#include <map>

#include "content/sound_gen.h"
#include "platform/synth.h"

namespace content {

using namespace platform;

using namespace synth;

namespace {

constexpr int kBars = 8;
constexpr int kStepsPerBar = 16;

constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
// Scale degrees, one chord a bar.
constexpr int kMinorProgressions[][4] = {{0, 5, 2, 6}, {0, 3, 6, 2}, {0, 6, 5, 6}, {0, 5, 3, 4}, {0, 3, 4, 4}, {0, 2, 5, 4}};
constexpr int kMajorProgressions[][4] = {{0, 4, 5, 3}, {0, 5, 3, 4}, {3, 0, 4, 5}, {0, 3, 5, 4}, {5, 3, 0, 4}};
// Bass figures over eighths: scale steps above the chord's root (7 an octave), -1 a rest.
constexpr int kBassFigures[][8] = {
    {0, 0, 7, 0, 0, 0, 7, 4}, {0, -1, 0, 7, -1, 0, 4, 7}, {0, 0, 0, 0, 4, 4, 7, 4}, {0, 7, 0, 7, 0, 7, 4, 2}};
// Arpeggio orders over the chord tones 0, 1, 2 and 3 (the octave).
constexpr int kArpeggios[][8] = {{0, 1, 2, 3, 2, 1, 0, 1}, {0, 2, 1, 3, 0, 2, 1, 3}, {3, 2, 1, 0, 1, 2, 3, 2}, {0, 1, 2, 1, 3, 1, 2, 1}};

struct Plan {
  bool minor;
  int root;  // MIDI note of the bass's key centre
  double bpm;
  int progression, bass, arp;
  bool four_on_floor;
  double seconds;
  uint64_t seed;
};

Plan planMusic(const std::string& name) {
  Rng r(hashName(name));
  Plan p;
  p.seed = r.next();
  p.minor = r.uniform() < 0.7;  // fight music leans minor
  p.root = 33 + r.below(8);     // A1 to E2
  p.bpm = p.minor ? 124 + 4 * r.below(8) : 108 + 4 * r.below(7);
  p.progression = p.minor ? r.below(6) : r.below(5);
  p.bass = r.below(4);
  p.arp = r.below(4);
  p.four_on_floor = r.uniform() < 0.4;
  p.seconds = kBars * 4 * 60.0 / p.bpm;
  return p;
}

// A stereo float buffer that wraps: whatever is written past the end lands at the start.
struct Loop {
  std::vector<float> l, r;
  size_t n;
  explicit Loop(size_t frames) : l(frames), r(frames), n(frames) {}
  void add(size_t at, double value, double pan) {  // pan -1 left .. 1 right; no note is longer than the loop
    size_t i = at < n ? at : at - n;
    l[i] += static_cast<float>(value * (1 - pan) * 0.5);
    r[i] += static_cast<float>(value * (1 + pan) * 0.5);
  }
};

struct Harmony {
  const std::array<int, 7>& scale;
  int root;
  int degree;
  // The chord tone (0 root, 1 third, 2 fifth, 3 octave) as a MIDI note, `octave` octaves up.
  int tone(int index, int octave) const {
    int step = index == 3 ? degree + 7 : degree + 2 * index;
    return noteOf(step) + 12 * octave;
  }
  int noteOf(int step) const {
    int oct = step >= 0 ? step / 7 : -((-step + 6) / 7);
    int s = step - oct * 7;
    return root + scale[static_cast<size_t>(s)] + 12 * oct;
  }
};

std::vector<float> drum(int kind, uint64_t seed) {
  Rng rng(seed);
  double seconds = kind == 0 ? 0.3 : kind == 1 ? 0.22 : kind == 2 ? 0.05 : 0.25;
  std::vector<float> out(frames(seconds));
  Osc o;
  Svf bp;
  bp.set(kind == 1 ? 1800 : 8000, kind == 1 ? 0.9 : 0.7);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double v = 0;
    if (kind == 0) {  // kick: a falling sine
      v = sin01(o.tick(45 + 110 * std::exp(-t / 0.03))) * envAD(t, 0.001, 0.12) * 1.1;
    } else if (kind == 1) {  // snare: tone and noise
      bp.process(rng.noise());
      v = sin01(o.tick(185)) * envAD(t, 0.001, 0.04) * 0.5 + bp.band * envAD(t, 0.001, 0.07) * 1.4;
    } else {  // hats: closed and open
      bp.process(rng.noise());
      v = bp.high * envAD(t, 0.0005, kind == 2 ? 0.012 : 0.08) * 0.5;
    }
    out[i] = static_cast<float>(v);
  }
  return out;
}

// A whole number of samples a sixteenth, so the two halves of the piece line up exactly.
size_t loopFrames(const Plan& p) {
  size_t per_step = std::max<size_t>(1, frames(p.seconds) / (kBars * kStepsPerBar));
  return per_step * kBars * kStepsPerBar;
}

}  // namespace

double musicSeconds(const std::string& name) {
  return static_cast<double>(loopFrames(planMusic(name))) / kRate;
}

Pcm generateMusic(const std::string& name) {
  Plan p = planMusic(name);
  size_t n = loopFrames(p);
  // Pad, bass and drums repeat every four bars: they are rendered once into `bed`, which wraps
  // at half the piece, and laid twice.
  Loop bed(n / 2);
  // The arpeggio and the lead each sit at one place in the stereo field: mono until the end.
  constexpr double kArpPan = -0.45, kLeadPan = 0.3;
  std::vector<float> arp(n), lead(n);
  auto addMono = [n](std::vector<float>& to, size_t at, double v) { to[at < n ? at : at - n] += static_cast<float>(v); };
  Rng rng(p.seed);
  const auto& scale = p.minor ? kMinor : kMajor;
  const int* prog = p.minor ? kMinorProgressions[p.progression] : kMajorProgressions[p.progression];
  double step = static_cast<double>(n) / (kBars * kStepsPerBar);  // samples a sixteenth
  auto at = [&](double steps) { return static_cast<size_t>(steps * step); };
  double sixteenth = step / kRate;

  for (int bar = 0; bar < kBars; ++bar) {
    Harmony h{scale, p.root, prog[bar % 4]};
    bool second_half = bar >= kBars / 2;

    // Pad: the chord held through the bar, two detuned saws a side, soft.
    for (int t = 0; t < 3 && !second_half; ++t) {
      double hz = midiHz(h.tone(t, 2));
      Osc a, b;
      OnePole lp;
      lp.setCutoff(1400);
      double len = 16 * sixteenth + 0.25;
      size_t count = frames(len), start = at(bar * kStepsPerBar);
      for (size_t i = 0; i < count; ++i) {
        double time = static_cast<double>(i) / kRate;
        double e = envASR(time, len, 0.25, 0.3) * 0.06;
        double left = saw(a.tick(hz * 0.996), hz);
        double right = saw(b.tick(hz * 1.004), hz);
        double v = lp.lowpass((left + right) * 0.5);
        bed.add(start + i, v * e * 2, (left - right) * 0.15);
      }
    }

    // Bass: eighths of the figure, a saw with a closing filter.
    for (int e8 = 0; e8 < 8 && !second_half; ++e8) {
      int s = kBassFigures[p.bass][e8];
      if (s < 0) continue;
      double hz = midiHz(h.noteOf(h.degree + s));
      Osc o;
      OnePole lp;
      double len = 2 * sixteenth * 0.9;
      size_t count = frames(len), start = at(bar * kStepsPerBar + e8 * 2);
      for (size_t i = 0; i < count; ++i) {
        double time = static_cast<double>(i) / kRate;
        if (i % 16 == 0) lp.setCutoff(250 + 1400 * std::exp(-time / 0.06));  // the filter closes slowly enough
        double v = lp.lowpass(saw(o.tick(hz), hz) + 0.5 * square(o.phase, hz));
        bed.add(start + i, v * envASR(time, len, 0.004, 0.03) * 0.32, 0);
      }
    }

    // Arpeggio: sixteenths over the chord, a narrow square plucked; the second half an octave up.
    // A bar plays at most four pitches, so each is rendered once and laid where it sounds.
    std::map<int, std::vector<float>> plucks;
    for (int s16 = 0; s16 < kStepsPerBar; ++s16) {
      int note = h.tone(kArpeggios[p.arp][s16 % 8], second_half ? 4 : 3);
      std::vector<float>& pluck = plucks[note];
      if (pluck.empty()) {
        double hz = midiHz(note);
        Osc o;
        OnePole lp;
        lp.setCutoff(second_half ? 3200 : 2400);
        pluck.resize(frames(0.22));
        // envAD(t, 0.002, 0.07) without an exp a sample: a ramp, then a running decay.
        size_t attack = frames(0.002);
        double decay = std::exp(-1.0 / (0.07 * kRate)), level = 1;
        for (size_t i = 0; i < pluck.size(); ++i) {
          double e = i < attack ? static_cast<double>(i) / static_cast<double>(attack) : (level *= decay);
          pluck[i] = static_cast<float>(lp.lowpass(square(o.tick(hz), hz, 0.3)) * e * 0.09);
        }
      }
      double accent = s16 % 4 == 0 ? 1.0 : 0.7;
      size_t start = at(bar * kStepsPerBar + s16);
      for (size_t i = 0; i < pluck.size(); ++i) {
        double v = pluck[i] * accent;
        addMono(arp, start + i, v);
      }
    }

    // Lead, second half only: a seeded line on the eighths, chord tones on strong beats.
    if (second_half) {
      int position = h.degree + 7 + 2 * rng.below(3);
      for (int e8 = 0; e8 < 8;) {
        int hold = 1 + rng.below(3);
        if (rng.uniform() < 0.25 && e8 != 0) {  // a rest
          e8 += 1;
          continue;
        }
        if (e8 % 4 == 0)
          position = h.degree + 7 + 2 * rng.below(3);  // a chord tone
        else
          position += rng.below(5) - 2;  // a step or two
        hold = std::min(hold, 8 - e8);
        double hz = midiHz(h.noteOf(position) + 24);
        Osc o, vib;
        double len = hold * 2 * sixteenth * 0.95;
        size_t count = frames(len), start = at(bar * kStepsPerBar + e8 * 2);
        for (size_t i = 0; i < count; ++i) {
          double time = static_cast<double>(i) / kRate;
          double wobble = 1 + 0.004 * sin01(vib.tick(5.5)) * std::min(1.0, time / 0.2);
          double ph = o.tick(hz * wobble);
          double v = (0.7 * triangle(ph) + 0.3 * square(ph, hz, 0.5) * 0.4) * envASR(time, len, 0.01, 0.06) * 0.13;
          addMono(lead, start + i, v);
        }
        e8 += hold;
      }
    }
  }

  // Drums, from three short samples.
  std::vector<float> kick = drum(0, p.seed), snare = drum(1, p.seed + 1), hat = drum(2, p.seed + 2),
                     open_hat = drum(3, p.seed + 3);
  auto hit = [&](const std::vector<float>& sample, double steps, double level, double pan) {
    size_t start = at(steps);
    for (size_t i = 0; i < sample.size(); ++i) bed.add(start + i, sample[i] * level, pan);
  };
  for (int bar = 0; bar < kBars / 2; ++bar) {
    double b = bar * kStepsPerBar;
    for (int beat = 0; beat < 4; ++beat) {
      if (p.four_on_floor || beat % 2 == 0) hit(kick, b + beat * 4, 0.9, 0);
      if (beat % 2 == 1) hit(snare, b + beat * 4, 0.55, 0.05);
    }
    if (!p.four_on_floor) hit(kick, b + 10, 0.6, 0);  // the "and" of three
    for (int e8 = 0; e8 < 8; ++e8) hit(hat, b + e8 * 2, e8 % 2 ? 0.35 : 0.5, 0.25);
    if (bar % 4 == 3) {  // a fill into the next phrase
      hit(snare, b + 13, 0.3, 0.05);
      hit(snare, b + 14, 0.4, 0.05);
      hit(snare, b + 15, 0.5, 0.05);
      hit(open_hat, b + 14, 0.4, 0.25);
    }
  }

  // A ping-pong echo of the arpeggio and lead, three sixteenths late; run twice round the loop so
  // the echoes of the last bar sound in the first.
  auto left = [](double pan) { return static_cast<float>((1 - pan) * 0.5); };
  auto right = [](double pan) { return static_cast<float>((1 + pan) * 0.5); };
  const float arp_l = left(kArpPan), arp_r = right(kArpPan), lead_l = left(kLeadPan), lead_r = right(kLeadPan);
  size_t delay = std::max<size_t>(1, at(3));
  std::vector<float> dl(delay), dr(delay);
  std::vector<float> interleaved(n * 2);
  size_t d = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      float outl = dr[d], outr = dl[d];  // crossed: the echo swaps sides each time
      dl[d] = arp[i] * arp_l + 0.8f * lead[i] * lead_l + outl * 0.38f;
      dr[d] = arp[i] * arp_r + 0.8f * lead[i] * lead_r + outr * 0.38f;
      if (++d == delay) d = 0;
      if (pass == 1) {  // the second round: everything together
        size_t b = i < bed.n ? i : i - bed.n;
        interleaved[2 * i] = bed.l[b] + arp[i] * arp_l + lead[i] * lead_l + outl * 0.45f;
        interleaved[2 * i + 1] = bed.r[b] + arp[i] * arp_r + lead[i] * lead_r + outr * 0.45f;
      }
    }
  }
  // Dense music sounds louder than a short hit of the same peak: it sits lower, under the effects.
  return toPcm(interleaved, 2, 0.6);
}

}  // namespace content
