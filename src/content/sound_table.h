#pragma once
// The game's sound names: every sound the game plays by name, the kind of sound the generator
// makes for it, the fighters' voice banks and the audio groups. Data, in sound_table.cpp.
#include <span>

#include "content/sound_gen.h"

namespace content {

struct KnownSound {
  const char* name;
  SoundKind kind;
};

// A fighter's voice bank: the suffixes for which "sfx_" + key + "_" + suffix exists.
struct VoiceBank {
  const char* key;
  const char* suffixes;  // separated by spaces
};

struct AudioGroupDef {
  const char* name;
  const char* sounds;  // separated by spaces
};

std::span<const KnownSound> knownSounds();
std::span<const VoiceBank> voiceBanks();
std::span<const AudioGroupDef> audioGroups();

}  // namespace content
