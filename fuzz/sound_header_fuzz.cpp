// Feeds arbitrary bytes to the sound-header reader, which a sound file in assets/sounds/ reaches.
// A length it reads must be a length: finite and not negative.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/audio_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (const auto seconds = platform::soundDataSeconds(bytes))
    if (!std::isfinite(*seconds) || *seconds < 0) std::abort();
  return 0;
}
