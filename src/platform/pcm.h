#pragma once
// Sound samples in memory: what a generated sound is made into and what the device plays.
#include <cstdint>
#include <vector>

namespace platform {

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

}  // namespace platform
