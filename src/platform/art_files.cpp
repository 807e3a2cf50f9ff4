/*
 * Serves sprites from PNG files in one directory, either a single strip or numbered frames counted
 * from _0. find probes the disk once per name and remembers the answer, misses included; describe
 * builds the metadata from that and the optional layout lookup without decoding pixels, and make
 * then reads the pixels to fit it. Returning nullopt lets the art library go on to its next
 * source.
 */
#include "platform/art_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/log.h"
#include "platform/png_file.h"

namespace platform {
namespace {

// Width and height from a PNG's header; nullopt when the file is not a PNG.
std::optional<std::pair<int, int>> pngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Enough for the 8-byte signature, the first chunk's length and type, and the big-endian width
  // at 16 and height at 20.
  unsigned char h[24];
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(sig, sig + 8, h)) return std::nullopt;
  auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
  int w = be(16), ht = be(20);
  // A size with its top bit set comes out negative and is refused along with zero.
  if (w <= 0 || ht <= 0) return std::nullopt;
  return std::make_pair(w, ht);
}

bool isFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Copies row by row without bounds checks, so the caller must keep x0 + w within the source's
// width.
Image crop(const Image& src, int x0, int w) {
  Image out(w, src.height);
  for (int y = 0; y < src.height; ++y)
    std::copy_n(&src.rgba[(static_cast<size_t>(y) * src.width + x0) * 4], static_cast<size_t>(w) * 4,
                &out.rgba[static_cast<size_t>(y) * w * 4]);
  return out;
}

}  // namespace

FileArtSource::FileArtSource(std::string directory, ArtLayoutLookup layout)
    : directory_(std::move(directory)), layout_(std::move(layout)) {}

const std::optional<FileArtSource::Found>& FileArtSource::find(const std::string& name) {
  auto it = found_.find(name);
  if (it != found_.end()) return it->second;
  std::optional<Found> found;
  std::string base = directory_ + "/" + name;
  if (isFile(base + ".png")) {
    if (auto size = pngSize(base + ".png")) found = Found{true, 0, size->first, size->second};
    else debugLog("sprite file " + base + ".png is not a PNG; generated art is used");
  } else if (isFile(base + "_0.png")) {
    if (auto size = pngSize(base + "_0.png")) {
      // Counting stops at the first gap: _0, _1 and _3 give two frames. Only the size of _0 is
      // read.
      Found f{false, 0, size->first, size->second};
      while (isFile(base + "_" + std::to_string(f.files) + ".png")) ++f.files;
      found = f;
    } else {
      debugLog("sprite file " + base + "_0.png is not a PNG; generated art is used");
    }
  }
  return found_.emplace(name, found).first->second;
}

std::optional<SpriteInfo> FileArtSource::describe(const std::string& name) {
  const auto& f = find(name);
  if (!f) return std::nullopt;
  std::optional<ArtLayout> listed;
  if (layout_) listed = layout_(name);
  SpriteInfo info;
  info.name = name;
  if (f->strip) {
    // A 256x64 strip becomes four frames 64 wide, or two of 128 if the layout lists two. When
    // neither rule divides the width evenly, the strip is one frame.
    int frames = 1;
    if (listed && listed->frames > 0 && f->width % listed->frames == 0) frames = listed->frames;
    else if (f->width > f->height && f->width % f->height == 0) frames = f->width / f->height;
    info.frames = frames;
    info.width = f->width / frames;
  } else {
    info.frames = f->files;
    info.width = f->width;
  }
  info.height = f->height;
  if (listed && listed->width > 0 && listed->height > 0) {
    // The listed origin, moved with the picture when the file is drawn at another size.
    info.xorigin = listed->xorigin * info.width / listed->width;
    info.yorigin = listed->yorigin * info.height / listed->height;
  }
  // The box edges are inclusive, so a frame 64 wide ends at 63.
  info.bbox_right = info.width - 1;
  info.bbox_bottom = info.height - 1;
  return info;
}

std::optional<SpriteArt> FileArtSource::make(const std::string& name) {
  std::optional<SpriteInfo> info = describe(name);
  if (!info) return std::nullopt;
  const Found& f = *find(name);
  SpriteArt art;
  art.info = *info;
  std::string base = directory_ + "/" + name;
  if (f.strip) {
    std::optional<Image> strip = readPng(base + ".png");
    // This keeps every crop below inside the strip.
    if (!strip || strip->height != info->height || strip->width < info->width * info->frames) {
      debugLog("sprite file " + base + ".png cannot be read; generated art is used");
      return std::nullopt;
    }
    for (int k = 0; k < info->frames; ++k) art.frames.push_back(crop(*strip, k * info->width, info->width));
  } else {
    for (int k = 0; k < info->frames; ++k) {
      std::optional<Image> frame = readPng(base + "_" + std::to_string(k) + ".png");
      // One unreadable frame gives up the whole sprite.
      if (!frame) {
        debugLog("sprite file " + base + "_" + std::to_string(k) + ".png cannot be read; generated art is used");
        return std::nullopt;
      }
      art.frames.push_back(std::move(*frame));
    }
  }
  return art;
}

}  // namespace platform
