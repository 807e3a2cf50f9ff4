#pragma once
// Sounds made from their names, since no sound ships with the game. The kind picks the recipe
// and the name seeds it, so each name always sounds the same and no two names quite alike.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pcm.h"

namespace content {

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

// How long the generated sound of a name lasts, without making it (headless runs need only this).
double generatedSeconds(SoundKind kind, const std::string& name);
// The sound itself.
platform::Pcm generateSound(SoundKind kind, const std::string& name);

// The three recipe books behind generateSound.
double effectSeconds(SoundKind kind, const std::string& name);
platform::Pcm generateEffect(SoundKind kind, const std::string& name);
double voiceSeconds(SoundKind kind, const std::string& name);
platform::Pcm generateVoice(SoundKind kind, const std::string& name);
double musicSeconds(const std::string& name);
platform::Pcm generateMusic(const std::string& name);

}  // namespace content
