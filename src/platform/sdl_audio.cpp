/*
 * Plays the sounds of a SoundLibrary through SDL_mixer. openSdlAudioDevice starts the audio
 * subsystem and the mixer and returns the device, whose destructor shuts both down. A sound's
 * chunk is made when it is first started, from its file or its generated samples, and kept under
 * the sound's number until release or the device's end.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <unordered_map>

#include "platform/audio_file.h"
#include "platform/log.h"

namespace platform {

namespace {

class SdlMixerDevice : public AudioDevice {
 public:
  explicit SdlMixerDevice(SoundLibrary& library) : library_(library) {}
  ~SdlMixerDevice() override {
    // Playback stops before the chunks it reads are freed; the audio subsystem goes last, after
    // the mixer that runs on it.
    Mix_HaltChannel(-1);
    for (auto& [sound, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void start(int channel, int sound, bool loop, double volume) override {
    Mix_Chunk* chunk = chunkFor(sound);
    if (!chunk) return;
    // Passing -1 only asks for the count. With 32 channels, starting channel 32 grows them to 33.
    if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
    Mix_Volume(channel, toMixer(volume));
    // A channel still finishing a sound the bookkeeping has let go of is simply taken over.
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  }
  void stop(int channel) override { Mix_HaltChannel(channel); }
  void setVolume(int channel, double volume) override { Mix_Volume(channel, toMixer(volume)); }
  void release(int sound) override {
    auto it = chunks_.find(sound);
    if (it == chunks_.end()) return;
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
  }

 private:
  // Full volume, 1.0, becomes 128 and 0.5 becomes 64.
  static int toMixer(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

  Mix_Chunk* chunkFor(int sound) {
    if (auto it = chunks_.find(sound); it != chunks_.end()) return it->second;
    const SoundAsset* a = library_.asset(sound);
    if (!a) return nullptr;
    Mix_Chunk* chunk = nullptr;
    if (!a->file.empty()) {
      chunk = Mix_LoadWAV(a->file.c_str());
      if (!chunk) debugLog("cannot play " + a->file + ": " + Mix_GetError());
    } else if (const Pcm* pcm = library_.samples(sound)) {
      // The mixer converts a WAV image to the device's format; its chunk keeps its own copy,
      // so the generated samples are not needed twice.
      std::string wav = wavImage(pcm->samples.data(), pcm->samples.size(), pcm->channels, pcm->rate);
      chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
      library_.releaseSamples(sound);
      if (!chunk) debugLog("cannot play " + a->name + ": " + Mix_GetError());
    }
    // A failure is not stored, so the next start tries to load the sound again.
    if (chunk) chunks_[sound] = chunk;
    return chunk;
  }

  // Held by reference: the library must outlive the device.
  SoundLibrary& library_;
  std::unordered_map<int, Mix_Chunk*> chunks_;
};

}  // namespace

std::unique_ptr<AudioDevice> openSdlAudioDevice(SoundLibrary& library, int channels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    debugLog(std::string("no sound device, playing silent: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    debugLog(std::string("no sound device, playing silent: ") + Mix_GetError());
    // No device object exists yet to do this in its destructor.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder; without OGG support only .ogg files fail
  Mix_AllocateChannels(channels);
  return std::make_unique<SdlMixerDevice>(library);
}

}  // namespace platform
