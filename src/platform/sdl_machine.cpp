/*
 * Opens the SDL audio device for the engine's sound library and channels, then starts the shared
 * input devices.
 */
#include "platform/engine.h"
#include "platform/frontend.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_events.h"

namespace platform {

void openMachineDevices(Engine& engine) {
  Audio& audio = engine.audio();
  audio.setDevice(openSdlAudioDevice(audio.library(), audio.channels()));
  startSdlDevices(engine.input());
}

}  // namespace platform
