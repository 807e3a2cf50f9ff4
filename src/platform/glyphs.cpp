// Glyph masks from the DejaVu faces of fonts-dejavu-core, through SDL_ttf, and the painting of
// masks and fitted labels into pictures.
#include "platform/glyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using paint::Rgba;

const char* faceFile(GlyphSource::Face face) {
  switch (face) {
    case GlyphSource::Face::Sans: return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    case GlyphSource::Face::SansBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case GlyphSource::Face::SerifBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
    case GlyphSource::Face::MonoBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
  }
  return "";
}

// Takes ownership of `s` and frees it on success and failure alike. RGBA32 puts alpha in the
// fourth byte on either byte order, which is why the surface is converted first.
std::optional<GlyphSource::Mask> maskOf(SDL_Surface* s) {
  if (!s) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return std::nullopt;
  GlyphSource::Mask m;
  m.width = rgba->w, m.height = rgba->h;
  m.alpha.resize(static_cast<size_t>(m.width) * m.height);
  SDL_LockSurface(rgba);
  for (int y = 0; y < m.height; ++y) {
    // Rows are stepped by pitch, which may exceed four bytes per pixel times the width.
    const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < m.width; ++x) m.alpha[y * m.width + x] = row[x * 4 + 3] / 255.f;
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return m;
}

}  // namespace

// One face at one size. `font` stays null when the file did not open, so that the pair is not
// tried again.
struct GlyphSource::Open {
  Face face;
  int points;
  TTF_Font* font;
};

GlyphSource::GlyphSource() = default;

GlyphSource::~GlyphSource() {
  for (auto& o : open_)
    if (o->font) TTF_CloseFont(o->font);
  if (started_) TTF_Quit();
}

// Looks for the pair among those already opened, then opens and keeps it. A failed TTF_Init sets
// `failed_`, which ends later attempts for this object. The returned font belongs to `open_`;
// callers must not close it.
TTF_Font* GlyphSource::font(Face face, int points) {
  for (auto& o : open_)
    if (o->face == face && o->points == points) return o->font;
  if (failed_) return nullptr;
  if (!started_) {
    if (TTF_Init() != 0) {
      failed_ = true;
      return nullptr;
    }
    started_ = true;
  }
  TTF_Font* f = TTF_OpenFont(faceFile(face), std::max(1, points));
  open_.push_back(std::make_unique<Open>(Open{face, points, f}));
  return f;
}

int GlyphSource::lineHeight(Face face, int points) {
  TTF_Font* f = font(face, points);
  return f ? TTF_FontHeight(f) : 0;
}

// For 60 pixels the search starts at 54 points and goes down while the line is taller than 60.
// Each size tried stays open in `open_`. The result is at least 1, and a face that cannot be
// opened has height 0, which ends the loop at once.
int GlyphSource::pointsForHeight(Face face, int pixels) {
  // DejaVu's line is about 1.17 em; start there and step down until it fits.
  int p = std::max(1, static_cast<int>(pixels / 1.1));
  while (p > 1 && lineHeight(face, p) > pixels) --p;
  return p;
}

std::optional<GlyphSource::Mask> GlyphSource::glyph(Face face, int points, char32_t code) {
  TTF_Font* f = font(face, points);
  if (!f || !TTF_GlyphIsProvided32(f, code)) return std::nullopt;
  // The colour is irrelevant, since maskOf keeps only alpha.
  return maskOf(TTF_RenderGlyph32_Blended(f, code, SDL_Color{255, 255, 255, 255}));
}

std::optional<GlyphSource::Mask> GlyphSource::text(Face face, int points, const std::string& utf8) {
  TTF_Font* f = font(face, points);
  if (!f || utf8.empty()) return std::nullopt;
  return maskOf(TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
}

// Only narrows: a width of zero or less, or one not below the mask's, returns a plain copy. From 3
// columns to 2, k is 1.5, so the first output column takes all of source column 0 and half of
// column 1, divided by 1.5.
GlyphSource::Mask squeezeMask(const GlyphSource::Mask& m, int width) {
  if (width >= m.width || width <= 0) return m;
  GlyphSource::Mask out;
  out.width = width, out.height = m.height;
  out.alpha.assign(static_cast<size_t>(width) * m.height, 0.f);
  double k = static_cast<double>(m.width) / width;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < width; ++x) {
      // Area average of the source columns this column covers.
      double a = x * k, b = (x + 1) * k, sum = 0;
      // The clamp to m.width keeps rounding in `b` from reading past the row.
      for (int sx = static_cast<int>(a); sx < std::min(m.width, static_cast<int>(std::ceil(b))); ++sx) {
        double w = std::min<double>(sx + 1, b) - std::max<double>(sx, a);
        if (w > 0) sum += w * m.alpha[y * m.width + sx];
      }
      out.alpha[y * width + x] = static_cast<float>(sum / k);
    }
  return out;
}

InkBox inkOf(const GlyphSource::Mask& m) {
  // Starts inside out so that the first inked pixel sets all four edges; a lone pixel at (3, 5)
  // gives 3, 5, 4, 6.
  InkBox b{m.width, m.height, 0, 0};
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (m.alpha[y * m.width + x] > 0.02f) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
      }
  if (b.x1 <= b.x0) return {};
  return b;
}

void paintMask(Image& img, const GlyphSource::Mask& m, int ox, int oy, Rgba top, Rgba bottom, Rgba outline,
               int outline_px, bool crisp) {
  // Mask::at gives 0 outside the mask, so the outline loops may ask beyond its edges.
  auto cover = [&](int x, int y) {
    float a = m.at(x, y);
    return crisp ? (a >= 0.45f ? 1.f : 0.f) : a;
  };
  // The outline goes first and also lies under the glyph, so the fill's soft edges blend into its
  // colour.
  if (outline_px > 0) {
    for (int y = -outline_px; y < m.height + outline_px; ++y)
      for (int x = -outline_px; x < m.width + outline_px; ++x) {
        float best = 0;
        // Takes the strongest coverage within a rough disc. The +1 lets corners in at radius 1 (1
        // + 1 <= 2); at radius 2 the limit is 5, so (2, 1) counts and (2, 2) does not.
        for (int dy = -outline_px; dy <= outline_px; ++dy)
          for (int dx = -outline_px; dx <= outline_px; ++dx)
            if (dx * dx + dy * dy <= outline_px * outline_px + 1) best = std::max(best, cover(x + dx, y + dy));
        if (best > 0) paint::blend(img, ox + x, oy + y, outline, best);
      }
  }
  InkBox ink = inkOf(m);
  // The shading spans the inked rows, not the whole line; the floor of 1 avoids dividing by zero
  // for an empty mask.
  double span = std::max(1, ink.y1 - ink.y0);
  for (int y = 0; y < m.height; ++y) {
    Rgba c = paint::mix(top, bottom, (y - ink.y0) / span);
    for (int x = 0; x < m.width; ++x) {
      float a = cover(x, y);
      if (a > 0) paint::blend(img, ox + x, oy + y, c, a);
    }
  }
}

void paintLabel(Image& img, GlyphSource& glyphs, const std::string& utf8, double x0, double y0, double x1, double y1,
                Rgba top, Rgba bottom, Rgba outline, int outline_px, GlyphSource::Face face) {
  // The outline is taken off both sides first; a box left with 2 pixels or less draws nothing.
  int box_w = static_cast<int>(x1 - x0) - 2 * outline_px, box_h = static_cast<int>(y1 - y0) - 2 * outline_px;
  if (box_w <= 2 || box_h <= 2) return;
  // A line is taller than its ink, so the first guess may exceed the box: 40 pixels asks for a
  // line of 50.
  int points = glyphs.pointsForHeight(face, static_cast<int>(box_h * 1.25));
  std::optional<GlyphSource::Mask> m = glyphs.text(face, points, utf8);
  if (!m) return;
  InkBox ink = inkOf(*m);
  // Shrink until the ink fits the box's height, then squeeze it into the width.
  while (points > 4 && ink.y1 - ink.y0 > box_h) {
    // Integer division still shrinks at each pass, 20 to 18 to 16, and 5 to 4, where the loop
    // stops.
    points = points * 9 / 10;
    m = glyphs.text(face, points, utf8);
    if (!m) return;
    ink = inkOf(*m);
  }
  if (ink.x1 - ink.x0 > box_w) {
    // Scales the whole mask so that its ink fits: a mask of 120 with ink 100 wide and a box of 50
    // becomes 60.
    int w = std::max(1, m->width * box_w / std::max(1, ink.x1 - ink.x0));
    m = squeezeMask(*m, w);
    ink = inkOf(*m);
  }
  // Centres the ink rather than the mask: in a box from 0 to 100, ink at 10 to 50 gives x = 20, so
  // it lands on 30 to 70.
  int x = static_cast<int>(std::lround((x0 + x1) / 2 - (ink.x0 + ink.x1) / 2.0));
  int y = static_cast<int>(std::lround((y0 + y1) / 2 - (ink.y0 + ink.y1) / 2.0));
  paintMask(img, *m, x, y, top, bottom, outline, outline_px);
}

}  // namespace platform
