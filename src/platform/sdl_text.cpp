/*
 * Draws text commands as textured quads along one of two paths. drawTextCommand lays out a command
 * and asks the LineCache for a picture of each line; without one it draws the line glyph by glyph
 * from the GlyphAtlas. The atlas keeps each page as a texture for drawing and as a surface in
 * memory, from which the line pictures are composed. Both paths use the same left offsets and
 * advances, so a line stays put when it changes path. Promotion and expiry of lines count calls of
 * endFrame, so it belongs once in each frame.
 */
#include "platform/sdl_text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

namespace platform {

GlyphAtlas::~GlyphAtlas() {
  for (Page& p : pages_) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    if (p.surface) SDL_FreeSurface(p.surface);
  }
}

// Packs glyphs left to right on shelves as tall as their tallest glyph, with a free pixel between
// neighbours and along the page's edges. Only the last page is tried; earlier ones are not filled
// further. On a new page a 20 by 30 glyph goes to (1, 1) and the next starts at x = 22.
bool GlyphAtlas::place(int w, int h, int& page, int& x, int& y) {
  // The largest glyph that fits is 1022 by 1022. Anything that passes this test is sure to fit the
  // empty page of the second attempt.
  if (w + 2 > kPageSize || h + 2 > kPageSize) return false;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!pages_.empty()) {
      Page& p = pages_.back();
      if (p.x + w + 1 > kPageSize) {  // next shelf
        p.x = 1;
        p.y += p.shelf + 1;
        p.shelf = 0;
      }
      if (p.y + h + 1 <= kPageSize) {
        page = static_cast<int>(pages_.size()) - 1;
        x = p.x;
        y = p.y;
        p.x += w + 1;
        p.shelf = std::max(p.shelf, h);
        return true;
      }
    }
    Page fresh;
    fresh.surface = SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!fresh.surface) return false;
    SDL_FillRect(fresh.surface, nullptr, 0);
    fresh.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!fresh.texture) {
      SDL_FreeSurface(fresh.surface);
      return false;
    }
    SDL_UpdateTexture(fresh.texture, nullptr, fresh.surface->pixels, fresh.surface->pitch);
    SDL_SetTextureBlendMode(fresh.texture, SDL_BLENDMODE_BLEND);
    pages_.push_back(fresh);
  }
  return false;
}

const GlyphImage& GlyphAtlas::glyph(Fonts& fonts, int font, char32_t code) {
  uint64_t key = (uint64_t(fonts.serial(font)) << 32) | code;
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  GlyphImage g;
  g.left = fonts.glyph(font, code).left;
  TTF_Font* f = fonts.ttf(font);
  SDL_Surface* s = f ? TTF_RenderGlyph32_Blended(f, code, SDL_Color{255, 255, 255, 255}) : nullptr;
  if (s) {
    ++rasterised_;
    // Blank glyphs take no atlas room: without a pixel of nonzero alpha the entry stays empty, and
    // callers just move the pen by its advance.
    bool ink = false;
    if (SDL_LockSurface(s) == 0) {
      for (int y = 0; y < s->h && !ink; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w && !ink; ++x) ink = (row[x] & s->format->Amask) != 0;
      }
      SDL_UnlockSurface(s);
    }
    int page = 0, x = 0, y = 0;
    if (ink && place(s->w, s->h, page, x, y)) {
      Page& p = pages_[page];
      // Copy, not blend: blending the glyph onto the empty page would darken its edges.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect dst{x, y, s->w, s->h};
      SDL_BlitSurface(s, nullptr, p.surface, &dst);
      const Uint8* pixels = static_cast<const Uint8*>(p.surface->pixels) + y * p.surface->pitch + x * 4;
      SDL_UpdateTexture(p.texture, &dst, pixels, p.surface->pitch);
      g.region = {p.texture, double(x), double(y), double(s->w), double(s->h), kPageSize, kPageSize};
      g.empty = false;
      g.page = page;
    }
    SDL_FreeSurface(s);
  }
  // Empty results are stored too, so a blank is not rasterised again. The map keeps its elements
  // in place as it grows, so the returned reference stays valid.
  return glyphs_[key] = g;
}

namespace {

constexpr long kLineLife = 120;             // frames a line picture is kept unused
constexpr long kLinePixels = 8 * 1024 * 1024;  // all line pictures together (32 MB)

std::string lineKey(Fonts& fonts, int font, const std::string& text) {
  uint32_t serial = fonts.serial(font);
  std::string key(reinterpret_cast<const char*>(&serial), sizeof serial);
  return key + text;
}

}  // namespace

LineCache::~LineCache() {
  for (auto& [key, line] : lines_) SDL_DestroyTexture(line.region.texture);
}

// A line drawn in frame 10 only enters seen_, and a repeat within that frame still gives null;
// drawn again in frame 11, it is composed. The pointer holds until endFrame drops the line.
const LineCache::Line* LineCache::line(Fonts& fonts, int font, const std::string& text, const std::u32string& codes) {
  std::string key = lineKey(fonts, font, text);
  if (auto it = lines_.find(key); it != lines_.end()) {
    it->second.last_used = frame_;
    return &it->second;
  }
  auto [seen, fresh] = seen_.try_emplace(key, frame_);
  if (fresh || seen->second == frame_) return nullptr;  // first frame of this line
  seen_.erase(seen);
  Line made;
  if (!compose(fonts, font, codes, made)) return nullptr;
  made.last_used = frame_;
  pixels_ += static_cast<long>(made.region.w * made.region.h);
  return &(lines_[key] = made);
}

// The first pass measures the ink, the second merges the covers. left never rises above 0, so ink
// that overhangs the pen's start widens the picture. A glyph with left -2, width 10 and advance 9,
// then one with left 1 and width 8, span -2 to 18: the picture is 20 wide and the second glyph
// starts at column 12.
bool LineCache::compose(Fonts& fonts, int font, const std::u32string& codes, Line& out) {
  int left = 0, right = 0, height = 0, pen = 0;
  for (char32_t cp : codes) {
    const GlyphImage& g = atlas_.glyph(fonts, font, cp);
    if (!g.empty) {
      left = std::min(left, pen + g.left);
      right = std::max(right, pen + g.left + static_cast<int>(g.region.w));
      height = std::max(height, static_cast<int>(g.region.h));
    }
    pen += fonts.glyph(font, cp).advance;
  }
  int w = right - left;
  if (w <= 0 || height <= 0 || w > 8192) return false;
  // All white; only the cover (alpha) differs. Where overhanging glyphs meet, covers combine as
  // drawing one over the other would, rounded exactly (SDL's blitter loses a little alpha).
  std::vector<Uint32> cover(static_cast<size_t>(w) * height, 0);
  pen = 0;
  for (char32_t cp : codes) {
    const GlyphImage& g = atlas_.glyph(fonts, font, cp);
    if (!g.empty) {
      const SDL_Surface* page = atlas_.pageSurface(g.page);
      int gx = pen + g.left - left, gw = int(g.region.w), gh = int(g.region.h);
      for (int y = 0; y < gh; ++y) {
        const Uint32* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(page->pixels) +
                                                            (int(g.region.y) + y) * page->pitch) + int(g.region.x);
        Uint32* dst = &cover[static_cast<size_t>(y) * w + gx];
        for (int x = 0; x < gw; ++x) {
          // Two covers of 128 give 128 + (128 * 127 + 127) / 255 = 192. The result cannot pass
          // 255, so it fits the alpha byte it is shifted into below.
          Uint32 a = src[x] >> 24, d = dst[x];
          dst[x] = a + (d * (255 - a) + 127) / 255;
        }
      }
    }
    pen += fonts.glyph(font, cp).advance;
  }
  for (Uint32& px : cover) px = (px << 24) | 0xFFFFFF;  // ARGB8888
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, height);
  if (t) {
    SDL_UpdateTexture(t, nullptr, cover.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }
  if (!t) return false;
  out.region = {t, 0, 0, double(w), double(height), w, height};
  out.left = left;
  return true;
}

// Subtracts the same product that line() added, so pixels_ stays the total of the lines held.
void LineCache::drop(long unused_since) {
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (it->second.last_used < unused_since) {
      pixels_ -= static_cast<long>(it->second.region.w * it->second.region.h);
      SDL_DestroyTexture(it->second.region.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = seen_.begin(); it != seen_.end();) it = it->second < unused_since ? seen_.erase(it) : std::next(it);
}

// Neither limit reaches a line used in the current frame, so textures behind this frame's quads
// survive. The age sweep runs every 60 frames, so an unused line goes 121 to 180 frames after its
// last use, or sooner when over the budget.
void LineCache::endFrame() {
  if (pixels_ > kLinePixels)
    drop(frame_);  // over the budget: keep only this frame's lines
  else if (frame_ % 60 == 0)
    drop(frame_ - kLineLife);
  ++frame_;
}

void drawTextCommand(GeometryBatch& batch, GlyphAtlas& atlas, LineCache* cache, Fonts& fonts, const DrawCommand& c,
                     const Affine& layer, SDL_BlendMode mode, SDL_Color colour) {
  if (c.text.empty() || colour.a == 0) return;
  int font = c.font;
  std::vector<std::string> lines = fonts.layout(font, c.text, c.wrap_width);
  double line_h = fonts.lineHeight(font, c.separation);
  double total_h = line_h * lines.size();
  // Three lines of height 20, aligned to the middle, start at -30, -10 and 10 from the command's
  // y.
  double top = c.valign == VAlign::Top ? 0 : c.valign == VAlign::Middle ? -total_h / 2 : -total_h;
  Affine m = layer * Affine::translate(c.x, c.y) * Affine::rotation(c.angle) * Affine::scaling(c.xscale, c.yscale);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::u32string cps = codePoints(lines[i]);
    double width = 0;
    // Alignment goes by the sum of the advances, not by the ink, so spaces count and overhang does
    // not.
    for (char32_t cp : cps) width += fonts.glyph(font, cp).advance;
    double pen = c.halign == HAlign::Left ? 0 : c.halign == HAlign::Center ? -width / 2 : -width;
    double y = top + line_h * i;
    if (const LineCache::Line* pic = cache ? cache->line(fonts, font, lines[i], cps) : nullptr) {
      double x0 = pen + pic->left, x1 = x0 + pic->region.w, y1 = y + pic->region.h;
      Point p[4] = {m.apply(x0, y), m.apply(x1, y), m.apply(x1, y1), m.apply(x0, y1)};
      batch.use(pic->region.texture, mode);
      batch.quad(p, pic->region, colour);
      continue;
    }
    for (char32_t cp : cps) {
      const GlyphImage& g = atlas.glyph(fonts, font, cp);
      if (!g.empty) {
        double x0 = pen + g.left, x1 = x0 + g.region.w, y1 = y + g.region.h;
        Point p[4] = {m.apply(x0, y), m.apply(x1, y), m.apply(x1, y1), m.apply(x0, y1)};
        batch.use(g.region.texture, mode);
        batch.quad(p, g.region, colour);
      }
      // Empty glyphs move the pen as well, which keeps the spaces between words.
      pen += fonts.glyph(font, cp).advance;
    }
  }
}

}  // namespace platform
