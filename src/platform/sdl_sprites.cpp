/*
 * Packs a sprite's frames into texture pages the first time one of them is asked for, and answers
 * later requests from a cache keyed by sprite index. A build goes from the art's images to a
 * padded RGBA page surface, then through upload() to a texture in the chosen format. Sprites
 * without usable art, too large, or failing to upload get a labelled box instead, and that result
 * is cached too. The cache owns the textures and destroys them with itself, so the SDL renderer
 * must outlive this object.
 */
#include "platform/sdl_sprites.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/engine.h"

namespace platform {
namespace {

constexpr int kPad = 1;  // texels between frames, so scaled frames never bleed into each other

// SDL_FillRect overwrites rather than blends, so the alpha given here is what the surface ends up
// holding.
void fill(SDL_Surface* s, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  SDL_Rect rect{x, y, w, h};
  SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, r, g, b, a));
}

bool opaqueImage(const Image& im) {
  if (im.width <= 0 || im.height <= 0) return false;
  for (size_t i = 3; i < im.rgba.size(); i += 4)
    if (im.rgba[i] != 255) return false;
  return true;
}

// An opaque frame is drawn unblended, and the software renderer's geometry may sample one texel
// past a stretched frame's edge: its padding repeats the edge instead of showing as black.
void extrudeEdges(SDL_Surface* src, SDL_Surface* page, int cx, int cy) {
  const int w = src->w, h = src->h;
  // Each pair is a source strip in the frame and its place on the page: four sides, then four
  // corners. They land one texel outside the frame, which stays within its own cell because kPad
  // is 1.
  const SDL_Rect strips[][2] = {
      {{0, 0, 1, h}, {cx - 1, cy, 1, h}},         {{w - 1, 0, 1, h}, {cx + w, cy, 1, h}},
      {{0, 0, w, 1}, {cx, cy - 1, w, 1}},         {{0, h - 1, w, 1}, {cx, cy + h, w, 1}},
      {{0, 0, 1, 1}, {cx - 1, cy - 1, 1, 1}},     {{w - 1, 0, 1, 1}, {cx + w, cy - 1, 1, 1}},
      {{0, h - 1, 1, 1}, {cx - 1, cy + h, 1, 1}}, {{w - 1, h - 1, 1, 1}, {cx + w, cy + h, 1, 1}},
  };
  for (const auto& [from, to] : strips) {
    // Copies, because SDL_BlitSurface may write the clipped result back into the destination
    // rectangle.
    SDL_Rect a = from, b = to;
    SDL_BlitSurface(src, &a, page, &b);
  }
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, Engine& engine, Uint32 format, int max_width, int max_height)
    : renderer_(renderer), engine_(engine), format_(format), max_w_(max_width), max_h_(max_height) {}

SpriteTextures::~SpriteTextures() {
  for (auto& [index, e] : cache_)
    for (SDL_Texture* t : e.pages) SDL_DestroyTexture(t);
}

const TexRegion& SpriteTextures::frame(int sprite, int frame) {
  auto it = cache_.find(sprite);
  // Whatever build() returns is stored, failures included, so a bad sprite is logged and tried
  // once rather than on each draw.
  if (it == cache_.end()) it = cache_.emplace(sprite, build(sprite)).first;
  const Entry& e = it->second;
  if (e.frames.empty()) return none_;
  int n = static_cast<int>(e.frames.size());
  // Frame numbers wrap both ways: with 4 frames, 5 gives 1, and -1 leaves a remainder of -1 that
  // becomes 3.
  int f = frame % n;
  return e.frames[f < 0 ? f + n : f];
}

// The caller keeps ownership of the surface passed in; the converted one is freed here whether or
// not a texture was made.
SDL_Texture* SpriteTextures::upload(SDL_Surface* rgba) {
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(rgba, format_, 0);
  if (!converted) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, converted->w, converted->h);
  if (t) {
    SDL_UpdateTexture(t, nullptr, converted->pixels, converted->pitch);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    ++uploads_;
  }
  SDL_FreeSurface(converted);
  return t;
}

SpriteTextures::Entry SpriteTextures::build(int sprite) {
  const SpriteInfo* info = engine_.sprites().info(sprite);
  if (!info) return placeholder(sprite, "no such sprite");
  if (info->placeholder) return placeholder(sprite, nullptr);  // the registry logged the unknown name
  const SpriteArt* art = engine_.art().art(info->name);
  if (!art || art->frames.empty()) return placeholder(sprite, "no art");

  // Starting at 1 keeps the cell and page sizes above zero even when the images are empty.
  int fw = 1, fh = 1;
  for (const Image& im : art->frames) {
    fw = std::max(fw, im.width);
    fh = std::max(fh, im.height);
  }
  int cell_w = fw + 2 * kPad, cell_h = fh + 2 * kPad;
  if (cell_w > max_w_ || cell_h > max_h_) {
    engine_.log().write("sprite " + info->name + ": a frame of " + std::to_string(fw) + " x " + std::to_string(fh) +
                        " is larger than a texture may be (drawn as a placeholder)");
    return placeholder(sprite, "too large");
  }
  int n = static_cast<int>(art->frames.size());
  // Ten frames in 34 x 50 cells with a 128 x 128 limit give 3 columns and 2 rows, so 6 frames on
  // the first page and 4 on the second.
  int cols = std::max(1, std::min(n, max_w_ / cell_w));
  int rows = std::max(1, std::min((n + cols - 1) / cols, max_h_ / cell_h));
  int per_page = cols * rows;

  Entry e;
  for (int first = 0; first < n; first += per_page) {
    int count = std::min(per_page, n - first);
    // The last page shrinks to what it holds. Cell positions still use the full cols, which agrees
    // because a page narrower than that has a single row.
    int page_cols = std::min(cols, count), page_rows = (count + cols - 1) / cols;
    int pw = page_cols * cell_w, ph = page_rows * cell_h;
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32);
    // Stopping early leaves fewer regions than frames, which the check after the loop turns into a
    // placeholder.
    if (!page) break;
    SDL_FillRect(page, nullptr, 0);
    std::vector<TexRegion> regions;
    for (int k = 0; k < count; ++k) {
      const Image& im = art->frames[first + k];
      int cx = (k % cols) * cell_w + kPad, cy = (k / cols) * cell_h + kPad;
      // A frame with no size or too few bytes stays transparent, yet still gets a region below so
      // that later frames keep their numbers.
      if (im.width > 0 && im.height > 0 && im.rgba.size() >= static_cast<size_t>(im.width) * im.height * 4) {
        // This surface borrows the image's pixels, so freeing it leaves the art untouched.
        SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(im.rgba.data()), im.width,
                                                              im.height, 32, im.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (src) {
          // Without blending, colour and alpha are copied exactly instead of being mixed with the
          // empty page.
          SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
          SDL_Rect dst{cx, cy, im.width, im.height};
          SDL_BlitSurface(src, nullptr, page, &dst);
          if (opaqueImage(im)) extrudeEdges(src, page, cx, cy);
          SDL_FreeSurface(src);
        }
      }
      const bool opaque = opaqueImage(im);
      regions.push_back({nullptr, double(cx), double(cy), double(std::max(1, im.width)), double(std::max(1, im.height)),
                         pw, ph, opaque});
    }
    SDL_Texture* t = upload(page);
    SDL_FreeSurface(page);
    if (!t) break;
    e.pages.push_back(t);
    // Regions could not name their texture until the page was uploaded, so it is filled in now.
    for (auto& r : regions) {
      r.texture = t;
      e.frames.push_back(r);
    }
  }
  // A partly uploaded sprite is dropped whole, and its pages must be destroyed here since the
  // entry never reaches the cache.
  if (static_cast<int>(e.frames.size()) != n) {
    for (SDL_Texture* t : e.pages) SDL_DestroyTexture(t);
    engine_.log().write("sprite " + info->name + ": texture upload failed (" + SDL_GetError() +
                        "); drawn as a placeholder");
    return placeholder(sprite, "upload failed");
  }
  return e;
}

// A translucent magenta box with a border and the sprite's name on it, at the sprite's size.
SpriteTextures::Entry SpriteTextures::placeholder(int sprite, const char* why) {
  const SpriteInfo* info = engine_.sprites().info(sprite);
  std::string name = info ? info->name : "sprite " + std::to_string(sprite);
  // The lower limit of 16 keeps the insets below positive: w - 8 is at least 8.
  int w = std::clamp(info ? info->width : 64, 16, 1024), h = std::clamp(info ? info->height : 64, 16, 1024);
  if (why) engine_.log().write("sprite " + name + ": " + why + ", drawn as a labelled placeholder");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  Entry e;
  if (!s) return e;
  fill(s, 0, 0, w, h, 255, 0, 255, 255);
  fill(s, 2, 2, w - 4, h - 4, 0, 0, 0, 255);
  fill(s, 3, 3, w - 6, h - 6, 255, 0, 255, 120);
  Fonts& fonts = engine_.fonts();
  if (TTF_Font* font = fonts.ttf(fonts.index("fnt_debug"))) {
    SDL_Surface* label = TTF_RenderUTF8_Blended_Wrapped(font, name.c_str(), SDL_Color{255, 255, 255, 255}, w - 8);
    if (label) {
      // Centred vertically but never above 4, and cropped to the box: a label 40 high in a box of
      // 32 starts at 4 and shows 24 rows.
      SDL_Rect back{4, std::max(4, (h - label->h) / 2), std::min(label->w, w - 8), std::min(label->h, h - 8)};
      fill(s, back.x, back.y, back.w, back.h, 0, 0, 0, 200);
      SDL_SetSurfaceBlendMode(label, SDL_BLENDMODE_BLEND);
      SDL_Rect src{0, 0, back.w, back.h};
      SDL_BlitSurface(label, &src, s, &back);
      SDL_FreeSurface(label);
    }
  }
  SDL_Texture* t = upload(s);
  SDL_FreeSurface(s);
  if (!t) return e;
  e.pages.push_back(t);
  int frames = info ? std::max(1, info->frames) : 1;
  // The one picture stands for each frame number, so animation still runs over the expected count.
  e.frames.assign(frames, TexRegion{t, 0, 0, double(w), double(h), w, h});
  return e;
}

}  // namespace platform
