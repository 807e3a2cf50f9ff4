#pragma once
// Sounds made from their names, since no sound ships with the game. The kind picks the recipe
// and the name seeds it, so each name always sounds the same and no two names quite alike.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class SoundKind : uint8_t {
  Neutral,  // a name nobody knows: a short soft tone
  // Interface.
  Blip, Confirm, Close, Chime, FadeOut, Announce,
  // Melee.
  Hit, HeavyHit, Swing, Block, Sword, Thud,
  // Movement.
  Dash, Teleport, Jump,
  // Energy.
  KiShot, EnergyHit, Beam, Explosion, ChargeLoop,
  // Voices: a move's shout, and a fighter's voice-bank entry ("sfx_" + key + "_" + suffix).
  Shout, Voice,
  Music,
};

const char* soundKindName(SoundKind kind);

inline constexpr int kSampleRate = 44100;

// 16-bit samples at 44.1 kHz, mono or stereo (interleaved).
struct Pcm {
  int rate = kSampleRate;
  int channels = 1;
  std::vector<int16_t> samples;
  double seconds() const {
    return samples.empty() ? 0 : static_cast<double>(samples.size()) / channels / rate;
  }
};

// How long the generated sound of a name lasts, without making it (headless runs need only this).
double generatedSeconds(SoundKind kind, const std::string& name);
// The sound itself.
Pcm generateSound(SoundKind kind, const std::string& name);

// The three recipe books behind generateSound.
double effectSeconds(SoundKind kind, const std::string& name);
Pcm generateEffect(SoundKind kind, const std::string& name);
double voiceSeconds(SoundKind kind, const std::string& name);
Pcm generateVoice(SoundKind kind, const std::string& name);
double musicSeconds(const std::string& name);
Pcm generateMusic(const std::string& name);

}  // namespace platform
