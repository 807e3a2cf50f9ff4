// Sprite fonts rendered from DejaVu: one glyph a frame, each frame the character its font's
// rule maps there, centred in the cell on a baseline shared by the whole font.
#include <algorithm>
#include <cmath>

#include "content/art_gen.h"

namespace content {
namespace {

using paint::Rgba;
using platform::GlyphSource;
using platform::Image;
using platform::InkBox;
using platform::inkOf;
using platform::paintMask;
using platform::squeezeMask;

struct FontStyle {
  GlyphSource::Face face;
  Rgba top, bottom, outline;
  int outline_px;
  bool crisp;
};

FontStyle styleOf(const std::string& style) {
  using F = GlyphSource::Face;
  if (style == "font_game") return {F::SansBold, {255, 244, 140, 255}, {255, 128, 24, 255}, {40, 16, 8, 255}, 3, false};
  if (style == "font_menu") return {F::SansBold, {255, 255, 255, 255}, {255, 214, 90, 255}, {24, 18, 40, 255}, 1, true};
  if (style == "font_menu_2") return {F::SerifBold, {214, 240, 255, 255}, {120, 190, 255, 255}, {10, 20, 60, 255}, 1, true};
  if (style == "minimal_font") return {F::Sans, {255, 255, 255, 255}, {225, 230, 240, 255}, {0, 0, 0, 140}, 0, true};
  return {F::SansBold, {255, 255, 255, 255}, {232, 236, 246, 255}, {16, 16, 28, 255}, 2, false};
}

}  // namespace

char32_t spriteFontCode(const std::string& style, int frame) {
  if (frame < 0) return 0;
  char32_t code = 0;
  if (style == "font") {
    code = 32 + frame;  // frame i is the character 32 + i
  } else if (style == "font_menu" || style == "font_menu_2") {
    code = frame < 26 ? U'A' + frame : 0;
  } else if (style == "minimal_font") {
    if (frame < 26) code = U'A' + frame;
    else if (frame < 52) code = U'a' + (frame - 26);
    else if (frame >= 53 && frame <= 61) code = U'1' + (frame - 53);
    else if (frame == 62) code = U'0';
  } else if (style == "font_game") {
    code = frame == 105 ? 0 : 33 + frame;  // 105: the glyph of the space and control codes
  }
  // The space, the controls of Latin-1 and the no-break space show nothing.
  if (code <= 32 || (code >= 127 && code <= 160)) return 0;
  return code;
}

std::vector<Image> drawFontFrames(const ArtSpec& spec, GlyphSource& glyphs) {
  std::vector<Image> frames = blankFrames(spec);
  FontStyle st = styleOf(spec.style);
  int pad = st.outline_px + (st.outline_px == 0 ? 1 : 0);
  int inner_w = spec.width - 2 * pad, inner_h = spec.height - 2 * pad;
  int points = glyphs.pointsForHeight(st.face, inner_h);
  int line = glyphs.lineHeight(st.face, points);
  int top = pad + (inner_h - line) / 2;
  for (int f = 0; f < spec.frames; ++f) {
    char32_t code = spriteFontCode(spec.style, f);
    if (!code) continue;
    std::optional<GlyphSource::Mask> m = glyphs.glyph(st.face, points, code);
    if (!m) continue;
    InkBox ink = inkOf(*m);
    if (ink.x1 <= ink.x0) continue;
    if (ink.x1 - ink.x0 > inner_w) {
      m = squeezeMask(*m, std::max(1, m->width * inner_w / (ink.x1 - ink.x0)));
      ink = inkOf(*m);
    }
    int x = pad + (inner_w - (ink.x1 - ink.x0)) / 2 - ink.x0;
    paintMask(frames[f], *m, x, top, st.top, st.bottom, st.outline, st.outline_px, st.crisp);
    if (st.outline_px == 0) {
      // The minimal font: a soft drop shadow instead of a rim, drawn under the glyph.
      Image shadow(spec.width, spec.height);
      paintMask(shadow, *m, x + 1, top + 1, st.outline, st.outline, {0, 0, 0, 0}, 0, st.crisp);
      paint::blit(shadow, frames[f], 0, 0);
      frames[f] = std::move(shadow);
    }
  }
  return frames;
}

}  // namespace content
