/*
 * Writes and reads images as PNG through SDL_image. Writing encodes into a string behind a custom
 * SDL stream, then hands the finished bytes to writeFileAtomic. Reading decodes from a file or
 * from memory and copies the pixels into an Image with no padding between rows. Failures come back
 * as false or an empty optional.
 */
#include "platform/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

// An SDL stream that collects what is written into a string, so that the PNG reaches its file
// through writeFileAtomic: never half written, and never into a named pipe or over a device.
struct Collected {
  std::string bytes;
  size_t at = 0;
};

Sint64 collectedSize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<Collected*>(rw->hidden.unknown.data1)->bytes.size()); }

Sint64 collectedSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  auto* c = static_cast<Collected*>(rw->hidden.unknown.data1);
  Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(c->at) : static_cast<Sint64>(c->bytes.size());
  Sint64 to = base + offset;
  // Only a target before the start fails. One past the end is accepted, and the next write fills
  // the gap.
  if (to < 0) return SDL_SetError("seek before the start");
  c->at = static_cast<size_t>(to);
  return to;
}

size_t collectedWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* c = static_cast<Collected*>(rw->hidden.unknown.data1);
  const size_t n = size * count;
  // Grows only when the write runs past the end, so overwriting earlier bytes keeps those after
  // them. resize fills a gap left by a seek with zeros.
  if (c->bytes.size() < c->at + n) c->bytes.resize(c->at + n);
  std::memcpy(c->bytes.data() + c->at, data, n);
  c->at += n;
  // SDL expects the number of items written here, not bytes.
  return count;
}

size_t collectedRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int collectedClose(SDL_RWops*) { return 0; }

std::optional<std::string> encodePng(SDL_Surface* surface) {
  Collected collected;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return std::nullopt;
  rw->size = collectedSize;
  rw->seek = collectedSeek;
  rw->read = collectedRead;
  rw->write = collectedWrite;
  rw->close = collectedClose;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &collected;
  // The 0 tells SDL_image not to close the stream, which is freed just below.
  const bool ok = IMG_SavePNG_RW(surface, rw, 0) == 0;
  SDL_FreeRW(rw);
  if (!ok || collected.bytes.empty()) return std::nullopt;
  return std::move(collected.bytes);
}

}  // namespace

bool writePng(const std::string& path, const Image& image) {
  if (image.width <= 0 || image.height <= 0) return false;
  bool opaque = true;
  // Every fourth byte is alpha. One value below 255 keeps the alpha channel; otherwise the picture
  // is saved as RGB.
  for (size_t i = 3; i < image.rgba.size() && opaque; i += 4) opaque = image.rgba[i] == 255;
  // The surface borrows the image's pixels without copying, so the image must outlive it.
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!rgba) return false;
  SDL_Surface* out = opaque ? SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0) : rgba;
  std::optional<std::string> bytes = out ? encodePng(out) : std::nullopt;
  if (!bytes) debugLog(std::string("screenshot: cannot encode the picture: ") + SDL_GetError());
  bool ok = bytes && writeFileAtomic(path, *bytes);
  // out may be rgba itself, which must be freed only once.
  if (out && out != rgba) SDL_FreeSurface(out);
  SDL_FreeSurface(rgba);
  return ok;
}

namespace {

std::optional<Image> imageOf(SDL_Surface* loaded) {
  // Takes ownership of the loaded surface and accepts the null of a failed load.
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Copied row by row, because the surface's pitch may be wider than its pixels.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&image.rgba[static_cast<size_t>(y) * rgba->w * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

// The PNG loader alone: SDL_image's guess at the format would take an SVG or a BMP as well.
std::optional<Image> readPngFrom(SDL_RWops* rw) {
  if (!rw) return std::nullopt;
  std::optional<Image> image = imageOf(IMG_LoadPNG_RW(rw));
  // IMG_LoadPNG_RW leaves the stream open, so it is closed here whether or not decoding worked.
  SDL_RWclose(rw);
  return image;
}

}  // namespace

std::optional<Image> readPng(const std::string& path) { return readPngFrom(SDL_RWFromFile(path.c_str(), "rb")); }

std::optional<Image> readPngData(const std::string& bytes) {
  // SDL takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  return readPngFrom(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

}  // namespace platform
