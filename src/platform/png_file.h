#pragma once
// PNG files of RGBA images: screenshots out, and reading them back (tests, tools).
#include <optional>
#include <string>

#include "platform/art.h"

namespace platform {

// Writes the image as an 8-bit RGB PNG when it is fully opaque, RGBA otherwise; false on failure.
bool writePng(const std::string& path, const Image& image);
// The pixels of a PNG file as RGBA; nullopt when it cannot be read.
std::optional<Image> readPng(const std::string& path);
// The same of the file's bytes.
std::optional<Image> readPngData(const std::string& bytes);

}  // namespace platform
