#pragma once
// Checks of what a composed picture shows: it is a picture (no placeholder art, enough colours),
// and sampled regions hold what must stand there. Shots saves each picture into the folder its
// environment variable names (the temporary folder otherwise), to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/art.h"
#include "platform/sdl_renderer.h"

namespace testing_picture {

struct Rgb {
  int r = 0, g = 0, b = 0;
  int sum() const { return r + g + b; }
};

inline Rgb pixel(const platform::Image& im, int x, int y) {
  const uint8_t* p = &im.rgba[(static_cast<size_t>(y) * im.width + x) * 4];
  return {p[0], p[1], p[2]};
}

// A rectangle of the picture, right and bottom outside.
struct Rect {
  int left = 0, top = 0, right = 1920, bottom = 1080;
};

// The pixels of `r` (every `stride`-th in both directions) for which `pred` holds.
inline long count(const platform::Image& im, Rect r, const std::function<bool(Rgb)>& pred, int stride = 2) {
  long n = 0;
  for (int y = std::max(0, r.top); y < std::min(im.height, r.bottom); y += stride)
    for (int x = std::max(0, r.left); x < std::min(im.width, r.right); x += stride) n += pred(pixel(im, x, y));
  return n;
}

// The mean colour of `r`'s sampled pixels.
inline Rgb mean(const platform::Image& im, Rect r, int stride = 2) {
  long n = 0, sr = 0, sg = 0, sb = 0;
  for (int y = std::max(0, r.top); y < std::min(im.height, r.bottom); y += stride)
    for (int x = std::max(0, r.left); x < std::min(im.width, r.right); x += stride) {
      const Rgb p = pixel(im, x, y);
      ++n, sr += p.r, sg += p.g, sb += p.b;
    }
  if (n == 0) return {};
  return {static_cast<int>(sr / n), static_cast<int>(sg / n), static_cast<int>(sb / n)};
}

// The share (0 to 1) of the sampled pixels of `r` that differ between two pictures of one size.
inline double changed(const platform::Image& a, const platform::Image& b, Rect r, int stride = 2) {
  long n = 0, differ = 0;
  for (int y = std::max(0, r.top); y < std::min(a.height, r.bottom); y += stride)
    for (int x = std::max(0, r.left); x < std::min(a.width, r.right); x += stride) {
      const Rgb p = pixel(a, x, y), q = pixel(b, x, y);
      ++n;
      differ += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
    }
  return n ? static_cast<double>(differ) / n : 0;
}

// The placeholder of art nobody made is magenta.
inline bool placeholder(Rgb p) { return p.r > 240 && p.g < 16 && p.b > 240; }

// Colours of the picture (five bits a channel), sampled.
inline size_t colours(const platform::Image& im, Rect r = {}) {
  std::set<int> seen;
  for (int y = std::max(0, r.top); y < std::min(im.height, r.bottom); y += 3)
    for (int x = std::max(0, r.left); x < std::min(im.width, r.right); x += 7) {
      const Rgb p = pixel(im, x, y);
      seen.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
    }
  return seen.size();
}

// Writes the software renderer's pictures to files and checks each is a picture.
class Shots {
 public:
  Shots(platform::SdlRenderer* sdl, const char* keep_variable) : Shots(*sdl, sdl, keep_variable) {}
  // Through another renderer (one that composes only the frames asked for) that hands its
  // pictures to `sdl`.
  Shots(platform::Renderer& screenshots, platform::SdlRenderer* sdl, const char* keep_variable)
      : screenshots_(screenshots), sdl_(sdl) {
    const char* keep = std::getenv(keep_variable);
    dir_ = keep ? keep : std::filesystem::temp_directory_path();
  }
  // The current frame, saved as `name`; no placeholder art and more than `min_colours` colours.
  platform::Image take(const std::string& name, size_t min_colours = 40) {
    EXPECT_TRUE(screenshots_.screenshot((dir_ / name).string())) << name;
    platform::Image im = sdl_->capture();
    EXPECT_EQ(im.width, 1920) << name;
    EXPECT_EQ(im.height, 1080) << name;
    EXPECT_EQ(count(im, {}, placeholder), 0) << name << ": placeholder art";
    EXPECT_GT(colours(im), min_colours) << name << ": a flat picture";
    return im;
  }

 private:
  platform::Renderer& screenshots_;
  platform::SdlRenderer* sdl_;
  std::filesystem::path dir_;
};

}  // namespace testing_picture
