#pragma once
// TTF text as textured quads: glyphs are rasterised once (white, so any colour can tint them)
// into atlas pages and every line is laid out from the fonts' own metrics, so what is drawn
// matches what Fonts measures. Platform-internal.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/fonts.h"
#include "platform/render.h"
#include "platform/sdl_batch.h"

namespace platform {

struct GlyphImage {
  TexRegion region;
  int left = 0;  // from the pen position
  bool empty = true;
  int page = -1;
};

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;

  explicit GlyphAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  const GlyphImage& glyph(Fonts& fonts, int font, char32_t code);
  // The atlas page's pixels in memory (lines are composed from them).
  SDL_Surface* pageSurface(int page) const { return pages_[page].surface; }
  int rasterised() const { return rasterised_; }
  int pages() const { return static_cast<int>(pages_.size()); }

 private:
  struct Page {
    SDL_Surface* surface = nullptr;
    SDL_Texture* texture = nullptr;
    int x = 1, y = 1, shelf = 0;
  };
  bool place(int w, int h, int& page, int& x, int& y);

  SDL_Renderer* renderer_;
  std::vector<Page> pages_;
  std::unordered_map<uint64_t, GlyphImage> glyphs_;
  int rasterised_ = 0;
};

// Lines of text that stay on screen from frame to frame, each composed once from the atlas into a
// texture of its own: one quad a line instead of one a glyph, which software rasterisers (the
// headless renderer, llvmpipe) draw much faster. A line joins on its second frame, so text that
// changes every frame (counters, typing) stays on the glyph path; lines unused for a while go.
class LineCache {
 public:
  struct Line {
    TexRegion region;
    int left = 0;  // where the picture starts, from the pen's starting point
    long last_used = 0;
  };

  LineCache(SDL_Renderer* renderer, GlyphAtlas& atlas) : renderer_(renderer), atlas_(atlas) {}
  ~LineCache();
  LineCache(const LineCache&) = delete;
  LineCache& operator=(const LineCache&) = delete;

  // The line's picture; nullptr when it is to be drawn glyph by glyph this time.
  const Line* line(Fonts& fonts, int font, const std::string& text, const std::u32string& codes);
  // Counts frames and lets go of lines unused for a while.
  void endFrame();
  int size() const { return static_cast<int>(lines_.size()); }

 private:
  bool compose(Fonts& fonts, int font, const std::u32string& codes, Line& out);
  void drop(long unused_since);

  SDL_Renderer* renderer_;
  GlyphAtlas& atlas_;
  std::unordered_map<std::string, Line> lines_;
  std::unordered_map<std::string, long> seen_;  // lines met once, by the frame they were last drawn
  long frame_ = 1;
  long pixels_ = 0;
};

// Lays out and draws a Text command: lines aligned to (x, y) by the command's alignment, then
// scaled and turned about (x, y), then taken through `layer` into frame pixels.
// `lines` may be null (no line pictures).
void drawTextCommand(GeometryBatch& batch, GlyphAtlas& atlas, LineCache* lines, Fonts& fonts, const DrawCommand& c,
                     const Affine& layer, SDL_BlendMode mode, SDL_Color colour);

}  // namespace platform
