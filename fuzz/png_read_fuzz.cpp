// Feeds arbitrary bytes to the PNG reader, which reads sprite files and screenshots back. What it
// reads must hold all its pixels.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/png_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto image = platform::readPngData(bytes);
  if (!image) return 0;
  if (image->width <= 0 || image->height <= 0 ||
      image->rgba.size() != static_cast<size_t>(image->width) * image->height * 4)
    std::abort();
  return 0;
}
