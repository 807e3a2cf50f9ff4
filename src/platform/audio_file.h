#pragma once
// Lengths of sound files, read from their headers with no audio device: a headless run needs
// to know how long a file sound plays, not its samples.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Seconds of a RIFF WAVE (PCM or float) or Ogg (Vorbis or Opus) file; nullopt when the bytes are
// not one of those or are damaged.
std::optional<double> soundDataSeconds(const std::string& bytes);
std::optional<double> soundFileSeconds(const std::string& path);

// A RIFF WAVE image of 16-bit samples, for handing generated sound to a mixer that loads files.
std::string wavImage(const int16_t* samples, size_t count, int channels, int rate);

}  // namespace platform
