#pragma once
// Glyph masks from the DejaVu faces, and painting them into pictures: outlined, shaded, fitted
// into a box. The art generators draw every text and sprite font with these.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/art_paint.h"

struct _TTF_Font;

namespace platform {

// Glyph coverage masks from the DejaVu faces of fonts-dejavu-core, opened on first use.
class GlyphSource {
 public:
  enum class Face { Sans, SansBold, SerifBold, MonoBold };
  struct Mask {
    int width = 0, height = 0;
    std::vector<float> alpha;  // 0..1, rows top to bottom
    float at(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? 0.f : alpha[y * width + x]; }
  };

  GlyphSource();
  ~GlyphSource();
  GlyphSource(const GlyphSource&) = delete;
  GlyphSource& operator=(const GlyphSource&) = delete;

  // The font's line height in pixels at a point size (0 when the face cannot be opened).
  int lineHeight(Face face, int points);
  // One glyph on a full line (the line's top at row 0, so glyphs of one size share a baseline);
  // nullopt for a code the face lacks or when no font file opens.
  std::optional<Mask> glyph(Face face, int points, char32_t code);
  // A line of UTF-8 text on a full line.
  std::optional<Mask> text(Face face, int points, const std::string& utf8);
  // The largest point size whose line fits `pixels`.
  int pointsForHeight(Face face, int pixels);

 private:
  _TTF_Font* font(Face face, int points);
  struct Open;
  std::vector<std::unique_ptr<Open>> open_;
  bool started_ = false, failed_ = false;
};

// Mask helpers.
GlyphSource::Mask squeezeMask(const GlyphSource::Mask& m, int width);
// Columns x0..x1 (exclusive) and rows y0..y1 holding ink; x0 == x1 when the mask is empty.
struct InkBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
InkBox inkOf(const GlyphSource::Mask& m);
// Paints a mask at (x, y): an outline of `outline_px` (0 for none), then the fill, which runs
// from `top` to `bottom` down the mask's rows. `crisp` snaps coverage to on/off (tiny fonts).
void paintMask(Image& img, const GlyphSource::Mask& m, int x, int y, paint::Rgba top, paint::Rgba bottom,
               paint::Rgba outline, int outline_px, bool crisp = false);
// Text fitted into the box (x0, y0)-(x1, y1), centred; shrinks to fit.
void paintLabel(Image& img, GlyphSource& glyphs, const std::string& utf8, double x0, double y0, double x1, double y1,
                paint::Rgba top, paint::Rgba bottom, paint::Rgba outline, int outline_px,
                GlyphSource::Face face = GlyphSource::Face::SansBold);

}  // namespace platform
