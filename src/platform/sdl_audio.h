#pragma once
// The SDL_mixer audio device. Only the platform's SDL code includes this.
#include <memory>

#include "platform/audio.h"

namespace platform {

// Opens the machine's sound device with `channels` mixing channels; nullptr (and one log line)
// when there is none, and the game plays silent.
std::unique_ptr<AudioDevice> openSdlAudioDevice(SoundLibrary& library, int channels);

}  // namespace platform
