/*
 * Works out how long a sound lasts by walking the chunks of WAV data or the pages of Ogg data
 * without decoding samples, and builds a WAV image in memory from raw samples. The leading bytes
 * decide which parser runs; asking by path only reads the file and hands its bytes on. The
 * little-endian helpers do no bounds checks, so the parsers compare against the size before
 * calling them.
 */
#include "platform/audio_file.h"

#include <cstring>

#include "platform/files.h"

namespace platform {

namespace {

uint32_t le32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint16_t le16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
uint64_t le64(const std::string& b, size_t at) { return le32(b, at) | static_cast<uint64_t>(le32(b, at + 4)) << 32; }

// Starts after the 12-byte RIFF header, which the caller has checked. The length is the data size
// over the byte rate: 176400 bytes at 88200 a second last 2 s. The format chunk has to come before
// the data chunk, or there is no rate to divide by and no result.
std::optional<double> wavSeconds(const std::string& b) {
  uint32_t byte_rate = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    uint32_t size = le32(b, at + 4);
    size_t body = at + 8;
    if (b.compare(at, 4, "fmt ") == 0 && size >= 16 && body + 16 <= b.size()) {
      byte_rate = le32(b, body + 8);
    } else if (b.compare(at, 4, "data") == 0) {
      if (byte_rate == 0) return std::nullopt;
      // A truncated file plays what it holds.
      size_t held = std::min<size_t>(size, b.size() - body);
      return static_cast<double>(held) / byte_rate;
    }
    // Chunks are padded to an even size, so a size of 5 moves on by 6.
    at = body + size + (size & 1);
    if (at < body) break;  // overflow on a damaged size
  }
  return std::nullopt;
}

// Pages carry a running sample position, so the last one seen for the first page's stream, divided
// by the rate, gives the length.
std::optional<double> oggSeconds(const std::string& b) {
  double rate = 0;
  uint64_t pre_skip = 0, last = 0;
  uint32_t serial = 0;
  bool found = false;
  for (size_t at = 0; at + 27 <= b.size() && b.compare(at, 4, "OggS") == 0;) {
    size_t segments = static_cast<unsigned char>(b[at + 26]);
    size_t data = at + 27 + segments;
    if (data > b.size()) break;
    size_t length = 0;
    // The body size is the sum of the segment table: entries 255, 255 and 10 make 520 bytes.
    for (size_t i = 0; i < segments; ++i) length += static_cast<unsigned char>(b[at + 27 + i]);
    if (data + length > b.size()) break;  // a cut page: what came before still counts
    uint64_t granule = le64(b, at + 6);
    if (at == 0) {
      // The serial of the first page picks the stream to follow; pages of other streams are
      // stepped over.
      serial = le32(b, at + 14);
      if (length >= 16 && b.compare(data, 7, "\x01vorbis") == 0) {
        rate = le32(b, data + 12);
      } else if (length >= 19 && b.compare(data, 8, "OpusHead") == 0) {
        rate = 48000;  // Opus positions count at 48 kHz whatever the input rate was
        pre_skip = le16(b, data + 10);
      } else {
        return std::nullopt;
      }
    } else if (le32(b, at + 14) == serial && granule != ~0ull) {
      // A position of all ones means that no packet ends on the page, so it was left out by the
      // test above.
      last = granule;
      found = true;
    }
    at = data + length;
  }
  if (rate <= 0 || !found) return std::nullopt;
  // Position 48312 with a pre-skip of 312 gives 48000 samples, or 1 s. A position not above the
  // pre-skip gives 0, where the unsigned subtraction would wrap round.
  return static_cast<double>(last > pre_skip ? last - pre_skip : 0) / rate;
}

}  // namespace

std::optional<double> soundDataSeconds(const std::string& b) {
  if (b.size() >= 12 && b.compare(0, 4, "RIFF") == 0 && b.compare(8, 4, "WAVE") == 0) return wavSeconds(b);
  if (b.size() >= 4 && b.compare(0, 4, "OggS") == 0) return oggSeconds(b);
  return std::nullopt;
}

std::optional<double> soundFileSeconds(const std::string& path) {
  auto bytes = readFile(path);
  if (!bytes) return std::nullopt;
  return soundDataSeconds(*bytes);
}

// The count covers the samples of all channels together, not frames: one second of stereo at 44100
// is 88200.
std::string wavImage(const int16_t* samples, size_t count, int channels, int rate) {
  auto put32 = [](std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto put16 = [](std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
  };
  uint32_t bytes = static_cast<uint32_t>(count * 2);
  std::string w;
  w.reserve(44 + bytes);
  w += "RIFF";
  // This size leaves out the first 8 bytes of the file, so the 44-byte header counts as 36.
  put32(w, 36 + bytes);
  w += "WAVEfmt ";
  put32(w, 16);
  put16(w, 1);  // PCM
  put16(w, static_cast<uint16_t>(channels));
  put32(w, static_cast<uint32_t>(rate));
  put32(w, static_cast<uint32_t>(rate * channels * 2));
  put16(w, static_cast<uint16_t>(channels * 2));
  put16(w, 16);
  w += "data";
  put32(w, bytes);
  size_t at = w.size();
  w.resize(at + bytes);
  std::memcpy(w.data() + at, samples, bytes);  // little-endian machines only, like the save file
  return w;
}

}  // namespace platform
