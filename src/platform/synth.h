#pragma once
// Small building blocks of the sound generators: a seeded random source, oscillators, filters,
// envelopes and the float-to-PCM step. Header-only; only the generator files include it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/mathutil.h"
#include "platform/pcm.h"

namespace platform::synth {

inline constexpr double kRate = kSampleRate;

inline uint64_t hashName(std::string_view s) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// splitmix64: small, fast and good enough for sound.
struct Rng {
  uint64_t state;
  explicit Rng(uint64_t seed) : state(seed) {}
  uint64_t next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }
  double noise() { return uniform() * 2 - 1; }
};

// The fractional part, for the non-negative phases the oscillators keep.
inline double frac(double x) {
  double f = x - static_cast<double>(static_cast<int64_t>(x));
  return f < 0 ? f + 1 : f;
}

inline double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Sine from a table: the music renders millions of samples.
inline double sin01(double phase) {
  static const std::array<float, 4097> table = [] {
    std::array<float, 4097> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = static_cast<float>(std::sin(2 * kPi * static_cast<double>(i) / 4096));
    return t;
  }();
  double p = frac(phase) * 4096;
  if (p >= 4096) p = 0;
  size_t i = static_cast<size_t>(p);
  double f = p - static_cast<double>(i);
  return table[i] + (table[i + 1] - table[i]) * f;
}

// The polyBLEP correction that takes the worst aliasing out of saw and square waves.
inline double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

struct Osc {
  double phase = 0;
  // Advances by one sample at `hz` and returns the phase before the step, in [0, 1).
  double tick(double hz) {
    double p = phase;
    phase += hz / kRate;
    if (phase >= 1 || phase < 0) phase = frac(phase);
    return p;
  }
};

inline double saw(double phase, double hz) { return 2 * phase - 1 - polyBlep(phase, hz / kRate); }
inline double square(double phase, double hz, double width = 0.5) {
  double dt = hz / kRate;
  double v = phase < width ? 1.0 : -1.0;
  v += polyBlep(phase, dt);
  double shifted = phase + (1 - width);
  if (shifted >= 1) shifted -= 1;
  v -= polyBlep(shifted, dt);
  return v;
}
inline double triangle(double phase) { return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; }

struct OnePole {
  double a = 1, z = 0;
  void setCutoff(double hz) { a = 1 - std::exp(-2 * kPi * std::min(hz, kRate * 0.45) / kRate); }
  double lowpass(double x) { return z += a * (x - z); }
  double highpass(double x) { return x - lowpass(x); }
};

// State-variable filter (trapezoidal): low, band and high pass at once.
struct Svf {
  double g = 0, k = 1, a1 = 0, a2 = 0, a3 = 0, ic1 = 0, ic2 = 0;
  double low = 0, band = 0, high = 0;
  void set(double hz, double q) {
    g = std::tan(kPi * std::clamp(hz, 20.0, kRate * 0.45) / kRate);
    k = 1 / q;
    a1 = 1 / (1 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  void process(double x) {
    double v3 = x - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    low = v2;
    band = v1;
    high = x - k * v1 - v2;
  }
};

// Attack then exponential decay, in seconds; t in seconds.
inline double envAD(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Linear attack, hold, linear release over a note of `length` seconds.
inline double envASR(double t, double length, double attack, double release) {
  if (t < 0 || t > length) return 0;
  double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  double r = release > 0 ? std::min(1.0, (length - t) / release) : 1.0;
  return std::min(a, r);
}

// Scales the floats to `peak` of full scale and converts them; silence stays silence.
inline Pcm toPcm(const std::vector<float>& buf, int channels, double peak = 0.9) {
  Pcm pcm;
  pcm.channels = channels;
  pcm.samples.resize(buf.size());
  float top = 0;
  for (float v : buf)
    if (std::isfinite(v)) top = std::max(top, std::abs(v));
  double scale = top > 0 ? peak * 32767.0 / top : 0;
  for (size_t i = 0; i < buf.size(); ++i) {
    double v = std::clamp(buf[i] * scale, -32767.0, 32767.0);
    if (v != v) v = 0;  // a NaN from a filter pushed too far: silence, not noise
    pcm.samples[i] = static_cast<int16_t>(v < 0 ? v - 0.5 : v + 0.5);
  }
  return pcm;
}

inline size_t frames(double seconds) { return static_cast<size_t>(std::max(1.0, std::round(seconds * kRate))); }

}  // namespace platform::synth
