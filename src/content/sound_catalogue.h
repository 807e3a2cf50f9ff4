#pragma once
// The game's sound catalogue: every name of the sound table by its kind, the fighters' voice
// banks, and the audio groups; the generators make each sound from its kind and name.
#include <string>

#include "platform/sound_library.h"

namespace content {

// "sfx_" + key + "_" + a voice suffix (hit, hurt, strong_hit, defeat, charge, carga, each
// optionally followed by "_" and a number): the names the voice look-up forms at run time.
bool isVoiceBankName(const std::string& name);

// The catalogue the sound libraries of the game's engines read; it holds no state of its own.
const platform::SoundCatalogue& gameSounds();

}  // namespace content
