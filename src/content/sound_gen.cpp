/*
 * Turns a sound's kind and name into its length or its samples, sending voices and music to their
 * own generators and making the effects here. For an effect, the hash of the name seeds a plan of
 * length, pitch and noise seed, and render then computes one sample at a time from it. The
 * oscillators and filters carry over from sample to sample, so the samples of a sound must be
 * rendered once each and in order. Length and samples come from the same plan, which keeps them in
 * agreement.
 */
#include "content/sound_gen.h"

#include "platform/synth.h"

namespace content {

using namespace platform;

using namespace synth;

const char* soundKindName(SoundKind kind) {
  switch (kind) {
    case SoundKind::Neutral: return "neutral";
    case SoundKind::Blip: return "blip";
    case SoundKind::Confirm: return "confirm";
    case SoundKind::Close: return "close";
    case SoundKind::Chime: return "chime";
    case SoundKind::FadeOut: return "fade_out";
    case SoundKind::Announce: return "announce";
    case SoundKind::Hit: return "hit";
    case SoundKind::HeavyHit: return "heavy_hit";
    case SoundKind::Swing: return "swing";
    case SoundKind::Block: return "block";
    case SoundKind::Sword: return "sword";
    case SoundKind::Thud: return "thud";
    case SoundKind::Dash: return "dash";
    case SoundKind::Teleport: return "teleport";
    case SoundKind::Jump: return "jump";
    case SoundKind::KiShot: return "ki_shot";
    case SoundKind::EnergyHit: return "energy_hit";
    case SoundKind::Beam: return "beam";
    case SoundKind::Explosion: return "explosion";
    case SoundKind::ChargeLoop: return "charge_loop";
    case SoundKind::Shout: return "shout";
    case SoundKind::Voice: return "voice";
    case SoundKind::Music: return "music";
  }
  // Reached only by a value outside the enumerators, which a cast from an int recipe can produce.
  return "neutral";
}

// Must branch as generateSound does, or the length reported for a name would differ from that of
// its samples.
double generatedSeconds(SoundKind kind, const std::string& name) {
  if (kind == SoundKind::Music) return musicSeconds(name);
  if (kind == SoundKind::Shout || kind == SoundKind::Voice) return voiceSeconds(kind, name);
  return effectSeconds(kind, name);
}

Pcm generateSound(SoundKind kind, const std::string& name) {
  if (kind == SoundKind::Music) return generateMusic(name);
  if (kind == SoundKind::Shout || kind == SoundKind::Voice) return generateVoice(kind, name);
  return generateEffect(kind, name);
}

namespace {

// Base length of each effect in seconds; the name stretches it by up to 15 %.
double baseSeconds(SoundKind kind) {
  switch (kind) {
    case SoundKind::Blip: return 0.07;
    case SoundKind::Confirm: return 0.26;
    case SoundKind::Close: return 0.2;
    case SoundKind::Chime: return 0.7;
    case SoundKind::FadeOut: return 0.5;
    case SoundKind::Announce: return 0.95;
    case SoundKind::Hit: return 0.15;
    case SoundKind::HeavyHit: return 0.38;
    case SoundKind::Swing: return 0.18;
    case SoundKind::Block: return 0.22;
    case SoundKind::Sword: return 0.45;
    case SoundKind::Thud: return 0.3;
    case SoundKind::Dash: return 0.3;
    case SoundKind::Teleport: return 0.3;
    case SoundKind::Jump: return 0.2;
    case SoundKind::KiShot: return 0.3;
    case SoundKind::EnergyHit: return 0.32;
    case SoundKind::Beam: return 1.6;
    case SoundKind::Explosion: return 1.3;
    // Neutral and ChargeLoop never get here, since plan fixes their lengths without calling this.
    default: return 0.12;
  }
}

struct Plan {
  double seconds;
  double pitch;  // 0.85 to 1.2: the name's own colour
  uint64_t seed;
};

// The order of the draws is part of each sound: swapping or adding one before the others changes
// the seed, pitch or length of every effect.
Plan plan(SoundKind kind, const std::string& name) {
  Rng r(hashName(name));
  Plan p;
  p.seed = r.next();
  p.pitch = r.range(0.85, 1.2);
  // A Hit, for example, lasts from 0.15 * 0.85 = 0.1275 s to 0.15 * 1.15 = 0.1725 s.
  double stretch = r.range(0.85, 1.15);
  // A charge loop lasts a whole second so its tones and tremolo close on the loop point.
  p.seconds = kind == SoundKind::ChargeLoop ? 1.0 : kind == SoundKind::Neutral ? 0.12 : baseSeconds(kind) * stretch;
  return p;
}

// One sample of an effect at time t; `s` keeps the oscillators and filters of one sound.
struct Voices {
  Osc o1, o2, o3, o4;
  Svf f1, f2;
  OnePole lp, lp2;
  Rng rng{1};
};

// Needs len above zero and t from 0 up to but not including len, so x stays below 1. Each case
// uses the oscillators and filters for its own purposes, so one Voices must not be shared between
// sounds.
double render(SoundKind kind, const Plan& p, double t, double len, Voices& v) {
  double k = p.pitch;
  double x = t / len;  // 0 to 1 across the sound
  switch (kind) {
    case SoundKind::Blip: {
      double f = 1100 * k;
      v.lp.setCutoff(5000);
      return v.lp.lowpass(square(v.o1.tick(f), f, 0.5)) * 0.5 * envASR(t, len, 0.002, 0.04);
    }
    case SoundKind::Confirm: {
      // Two notes, the second a fifth higher: 660 Hz, then 990 Hz after 35 % of the length, both
      // times the pitch. Each has its own envelope, the second timed from its own start.
      double f = 660 * k * (t < len * 0.35 ? 1.0 : 1.5);
      double e = t < len * 0.35 ? envASR(t, len * 0.35, 0.003, 0.02) : envAD(t - len * 0.35, 0.003, 0.07);
      double ph = v.o1.tick(f);
      return (0.6 * triangle(ph) + 0.4 * sin01(ph * 2)) * e;
    }
    case SoundKind::Close: {
      // The reverse of Confirm: 775 Hz drops to 620 Hz at 45 % of the length.
      double f = 620 * k * (t < len * 0.45 ? 1.25 : 1.0);
      double e = t < len * 0.45 ? envASR(t, len * 0.45, 0.003, 0.02) : envAD(t - len * 0.45, 0.003, 0.05);
      return triangle(v.o1.tick(f)) * e;
    }
    case SoundKind::Chime: {
      double f = 880 * k;
      // Frequency modulation whose depth starts at 2.5 radians and dies away, so the bright strike
      // mellows towards a plain tone.
      double mod = sin01(v.o2.tick(f * 3.5)) * 2.5 * std::exp(-t / 0.15);
      // The modulation is added to the phase as it is read, with radians turned into cycles, and
      // never stored in the oscillator, which advances steadily on the next line.
      double c = sin01(v.o1.phase + mod / (2 * kPi));
      v.o1.tick(f);
      return (c + 0.3 * sin01(v.o3.tick(f * 2.01))) * envAD(t, 0.002, 0.25) * 0.6;
    }
    case SoundKind::FadeOut: {
      // The filter sweeps down a decade, from 3000 Hz through about 950 Hz halfway to 300 Hz,
      // times the pitch.
      v.f1.set(3000 * std::pow(0.1, x) * k, 3);
      v.f1.process(v.rng.noise());
      return v.f1.band * std::sin(kPi * x) * 1.5;
    }
    case SoundKind::Announce: {
      // Two notes five semitones apart, MIDI 57 and then 62.
      double f = midiHz(57 + (t < len * 0.3 ? 0 : 5)) * k;
      double vib = 1 + 0.006 * sin01(t * 5.5);
      double e = t < len * 0.3 ? envASR(t, len * 0.3, 0.01, 0.03) : envASR(t - len * 0.3, len * 0.7, 0.01, 0.35);
      double s = saw(v.o1.tick(f * vib), f) + saw(v.o2.tick(f * 1.5 * vib), f * 1.5) * 0.7 +
                 saw(v.o3.tick(f * 2.003 * vib), f * 2) * 0.5;
      // The cutoff follows the envelope from 800 up to 3800 Hz at most, so the tone is brightest
      // when loudest.
      v.lp.setCutoff(800 + 3000 * std::min(1.0, e));
      return v.lp.lowpass(s) * e * 0.5;
    }
    case SoundKind::Hit: {
      // The pitch falls quickly from 180 Hz towards 60 Hz, passing about 104 Hz after 0.02 s,
      // which makes a blow and not a note.
      double thump = sin01(v.o1.tick((60 + 120 * std::exp(-t / 0.02)) * k)) * envAD(t, 0.001, 0.045);
      v.lp.setCutoff(2600 * k);
      double crunch = v.lp.lowpass(v.rng.noise()) * envAD(t, 0.0005, 0.025);
      return thump + crunch * 1.6;
    }
    case SoundKind::HeavyHit: {
      double thump = sin01(v.o1.tick((40 + 110 * std::exp(-t / 0.03)) * k)) * envAD(t, 0.001, 0.12);
      v.lp.setCutoff(1800 * k);
      double crunch = v.lp.lowpass(v.rng.noise()) * envAD(t, 0.0005, 0.06);
      v.f1.set(900 * k, 2);
      v.f1.process(v.rng.noise());
      return thump * 1.2 + crunch * 1.5 + v.f1.band * envAD(t, 0.001, 0.03) * 2;
    }
    case SoundKind::Swing: {
      v.f1.set((600 + 2200 * x) * k, 2.5);
      v.f1.process(v.rng.noise());
      // The sine is never negative because x stays within 0 to 1; a negative base with this
      // fractional power would give NaN.
      return v.f1.band * std::pow(std::sin(kPi * x), 1.5) * 2;
    }
    case SoundKind::Block: {
      double f = 560 * k;
      // The partials are not whole multiples of the lowest, so they ring like struck metal.
      double ping = sin01(v.o1.tick(f)) + 0.5 * sin01(v.o2.tick(f * 2.76)) + 0.3 * sin01(v.o3.tick(f * 5.4));
      double thud = sin01(v.o4.tick(90 * k)) * envAD(t, 0.001, 0.04);
      v.lp.setCutoff(3000);
      return ping * envAD(t, 0.001, 0.06) * 0.5 + thud + v.lp.lowpass(v.rng.noise()) * envAD(t, 0, 0.01);
    }
    case SoundKind::Sword: {
      double f = 1250 * k;
      double ring = sin01(v.o1.tick(f)) + 0.6 * sin01(v.o2.tick(f * 2.47)) + 0.4 * sin01(v.o3.tick(f * 3.76)) +
                    0.25 * sin01(v.o4.tick(f * 5.91));
      v.f1.set(5000, 1);
      v.f1.process(v.rng.noise());
      return ring * envAD(t, 0.0005, 0.14) * 0.45 + v.f1.high * envAD(t, 0, 0.015);
    }
    case SoundKind::Thud: {
      double low = sin01(v.o1.tick((38 + 50 * std::exp(-t / 0.04)) * k)) * envAD(t, 0.002, 0.1);
      v.lp.setCutoff(420);
      return low + v.lp.lowpass(v.rng.noise()) * envAD(t, 0.001, 0.06) * 2.5;
    }
    case SoundKind::Dash: {
      // Squaring x holds the sweep back: halfway through it has reached 775 Hz of its final 2050
      // Hz.
      v.f1.set((350 + 1700 * x * x) * k, 1.8);
      v.f1.process(v.rng.noise());
      v.lp.setCutoff(300);
      return (v.f1.band * 1.6 + v.lp.lowpass(v.rng.noise()) * 1.5) * std::pow(std::sin(kPi * x), 1.2);
    }
    case SoundKind::Teleport: {
      // Climbs three octaves, 300 to 2400 Hz, with a 5 % warble 38 times a second.
      double f = 300 * std::pow(8.0, x) * k * (1 + 0.05 * sin01(t * 38));
      double zap = sin01(v.o1.tick(f)) + 0.4 * square(v.o2.tick(f * 0.5), f * 0.5);
      return zap * envASR(t, len, 0.005, len * 0.5) * 0.6;
    }
    case SoundKind::Jump: {
      double f = (240 + 420 * x) * k;
      v.lp.setCutoff(2500);
      return v.lp.lowpass(square(v.o1.tick(f), f, 0.4)) * envASR(t, len, 0.003, len * 0.6) * 0.5;
    }
    case SoundKind::KiShot: {
      double f = (280 + 1200 * std::exp(-t / 0.06)) * k;
      double s = saw(v.o1.tick(f), f) * 0.6 + square(v.o2.tick(f * 1.01), f, 0.3) * 0.4;
      // The filter closes from 3900 Hz towards 400 Hz as the pitch drops, dulling the tail of the
      // shot.
      v.lp.setCutoff(3500 * std::exp(-t / 0.2) + 400);
      v.f1.set(2500, 1);
      v.f1.process(v.rng.noise());
      return v.lp.lowpass(s) * envAD(t, 0.002, 0.09) + v.f1.band * envAD(t, 0, 0.03) * 0.8;
    }
    case SoundKind::EnergyHit: {
      double f = (200 + 700 * std::exp(-t / 0.05)) * k;
      v.lp.setCutoff(3000);
      // About one sample in fifty gets a spike; the rest get none.
      double crackle = v.rng.uniform() < 0.02 ? v.rng.noise() * 2 : 0;
      return sin01(v.o1.tick(f)) * envAD(t, 0.001, 0.1) + v.lp.lowpass(v.rng.noise()) * envAD(t, 0, 0.05) * 1.5 +
             crackle * envAD(t, 0, 0.12);
    }
    case SoundKind::Beam: {
      double f = 82 * k;
      double trem = 0.8 + 0.2 * sin01(t * 12);
      // The second saw is 1.3 % sharp, so near 82 Hz the pair beats about once a second.
      double s = saw(v.o1.tick(f), f) + saw(v.o2.tick(f * 1.013), f) + 0.6 * saw(v.o3.tick(f * 1.5), f * 1.5);
      v.lp.setCutoff(900 + 500 * sin01(t * 0.7));
      v.lp2.setCutoff(1400);
      double roar = v.lp2.lowpass(v.rng.noise());
      return (v.lp.lowpass(s) * 0.5 + roar * 1.8) * trem * envASR(t, len, 0.06, 0.45);
    }
    case SoundKind::Explosion: {
      v.lp.setCutoff(200 + 5000 * std::exp(-t / 0.18));
      double boom = v.lp.lowpass(v.rng.noise()) * envAD(t, 0.002, 0.38);
      double sub = sin01(v.o1.tick((28 + 40 * std::exp(-t / 0.1)) * k)) * envAD(t, 0.002, 0.3);
      return boom * 2.2 + sub;
    }
    case SoundKind::ChargeLoop: {
      // Whole numbers of cycles in the one-second loop: no click where it wraps.
      double base = std::round(110 * k);
      double trem = 0.75 + 0.25 * sin01(t * 6);
      // The two saws differ by 1 Hz, so their beat also completes exactly once in the loop. With k
      // = 0.97, 106.7 rounds to 107, giving 107, 108 and 431 Hz.
      double hum = saw(v.o1.tick(base), base) + saw(v.o2.tick(base + 1), base) + 0.5 * sin01(v.o3.tick(base * 4 + 3));
      v.lp.setCutoff(1200);
      v.f1.set(2400 * k, 4);
      v.f1.process(v.rng.noise());
      return (v.lp.lowpass(hum) * 0.5 + v.f1.band * 0.5) * trem;
    }
    default: {  // Neutral
      // Uses neither pitch nor noise, so all Neutral names sound the same.
      return sin01(v.o1.tick(660)) * envASR(t, len, 0.005, 0.06) * 0.5;
    }
  }
}

}  // namespace

// Counts whole frames as generateEffect does, so the result is the exact length of the buffer and
// not the planned one.
double effectSeconds(SoundKind kind, const std::string& name) {
  return static_cast<double>(frames(plan(kind, name).seconds)) / kRate;
}

Pcm generateEffect(SoundKind kind, const std::string& name) {
  Plan p = plan(kind, name);
  size_t n = frames(p.seconds);
  double len = static_cast<double>(n) / kRate;
  std::vector<float> buf(n);
  Voices v;
  // Replaces the fixed seed of Voices before the first sample, so the noise belongs to the name
  // and repeats on every run.
  v.rng = Rng(p.seed);
  for (size_t i = 0; i < n; ++i) buf[i] = static_cast<float>(render(kind, p, static_cast<double>(i) / kRate, len, v));
  double peak = kind == SoundKind::Neutral ? 0.4 : 0.9;
  return toPcm(buf, 1, peak);
}

}  // namespace content
