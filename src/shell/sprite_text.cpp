/*
 * Draws text as a row of sprite frames, one for each code point. Each public routine pairs a font
 * sprite with a rule that turns a character into a frame number; frameIn then checks that number
 * against the length of the strip. The scaled fonts share drawScaled, while dibujarTexto has its
 * own loop because it stretches glyphs to a given size. A new font needs a sprite name and a rule.
 */
#include "shell/sprite_text.h"

#include <string>
#include <string_view>

#include "platform/draw.h"
#include "shell/utf8.h"

namespace shell {
namespace {

constexpr long kNoFrame = -1;

// Capitals, accented Latin-1 small letters included (so "Música" reads "MÚSICA").
char32_t toCapital(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  // Latin-1 keeps its capitals 32 below the small letters: ú (0xFA) becomes Ú (0xDA). The division
  // sign 0xF7 is left out because it would turn into the multiplication sign 0xD7, and the range
  // stops before ÿ, since 0xFF - 32 is ß.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  return c;
}

char32_t foldAccentedCapital(char32_t c) {
  switch (c) {
    case U'Á': return U'A';
    case U'É': return U'E';
    case U'Í': return U'I';
    case U'Ó': return U'O';
    case U'Ú': return U'U';
    case U'Ü': return U'U';
    case U'Ñ': return U'N';
    default: return c;
  }
}

// Casting before the subtraction keeps the result signed, so a control character such as a newline
// (10 - 32 = -22) is turned away by frameIn.
long neutralFrame(char32_t c) { return static_cast<long>(c) - 32; }
// A space gives 32 - 65 = -33, so it draws nothing and shows as a gap.
long menuFrame(char32_t c) { return static_cast<long>(toCapital(c)) - 65; }
// Capitals come first because the folding knows only accented capitals: ñ becomes Ñ, then N, which
// is frame 13.
long menuSimpleFrame(char32_t c) { return static_cast<long>(foldAccentedCapital(toCapital(c))) - 65; }

long minimalFrame(char32_t c) {
  // Each range is tested before its subtraction, so the unsigned difference cannot wrap.
  if (c >= U'A' && c <= U'Z') return c - U'A';
  if (c >= U'a' && c <= U'z') return 26 + (c - U'a');
  if (c >= U'1' && c <= U'9') return 52 + (c - U'0');  // 53 to 61: frame 52 is not a digit
  if (c == U'0') return 62;
  return kNoFrame;
}

// The space falls under 33 and so asks for frame 105; "!" is frame 0.
long gameFrame(char32_t c) { return c >= 33 ? static_cast<long>(c) - 33 : 105; }

// The frame a character draws, or kNoFrame when the rule gives none or the strip is too short.
template <class Rule>
long frameIn(int sprite_frames, char32_t c, Rule rule) {
  long f = rule(c);
  return f >= 0 && f < sprite_frames ? f : kNoFrame;
}

// The fonts' names held as strings: a look-up by a literal longer than the short-string buffer
// would allocate on every text drawn.
const std::string kFont = "spr_font", kFontMenu = "spr_font_menu", kFontMenuSimple = "spr_font_menu_2",
                  kFontMinimal = "spr_minimal_font", kFontGame = "spr_font_game";

template <class Rule>
void drawScaled(const std::string& sprite_name, std::string_view text, double x, double y, double spacing,
                double scale, double alpha, Rule rule, uint32_t tint = platform::c_white) {
  if (text.empty()) return;
  const int sprite = platform::spriteIndex(sprite_name);
  const int frames = platform::spriteFrames(sprite);
  // Scale widens the gaps along with the glyphs: from x = 100 with spacing 8 and scale 2, the
  // third character stands at 132.
  const double advance = spacing * scale;
  std::size_t i = 0;
  forEachCodePoint(text, [&](char32_t c) {
    const long f = frameIn(frames, c, rule);
    if (f != kNoFrame)
      platform::drawSpriteExt(sprite, static_cast<double>(f), x + static_cast<double>(i) * advance, y, scale, scale, 0,
                              tint, alpha);
    // Counted outside the test, so an undrawable character still takes its slot. The count is of
    // code points, so an accented letter of two bytes moves the text on by one place.
    ++i;
  });
}

}  // namespace

void dibujarTextoNeutro(const std::string& text, double x, double y, double spacing, double scale) {
  drawScaled(kFont, text, x, y, spacing, scale, 1, neutralFrame);
}

void dibujarTextoNeutroTinted(const std::string& text, double x, double y, double spacing, double scale,
                              uint32_t colour, double alpha) {
  drawScaled(kFont, text, x, y, spacing, scale, alpha, neutralFrame, colour);
}

void dibuarTextoMenu(const std::string& text, double x, double y, double spacing, double scale) {
  drawScaled(kFontMenu, text, x, y, spacing, scale, 1, menuFrame);
}

void dibuarTextoMenuSimple(const std::string& text, double x, double y, double spacing, double scale, double alpha) {
  drawScaled(kFontMenuSimple, text, x, y, spacing, scale, alpha, menuSimpleFrame);
}

void dibujarTextoMinimalista(const std::string& text, double x, double y, double spacing, double scale) {
  drawScaled(kFontMinimal, text, x, y, spacing, scale, 1, minimalFrame);
}

// Here advance is the final distance between characters and does not depend on width: an advance
// of 20 with a width of 30 makes neighbouring glyph boxes overlap by 10.
void dibujarTexto(const std::string& text, double x, double y, double advance, double width, double height) {
  if (text.empty()) return;
  const int sprite = platform::spriteIndex(kFontGame);
  const int frames = platform::spriteFrames(sprite);
  std::size_t i = 0;
  forEachCodePoint(text, [&](char32_t c) {
    const long f = frameIn(frames, c, gameFrame);
    // Opaque like the scaled fonts: no caller sets a draw alpha for this font.
    if (f != kNoFrame)
      platform::drawSpriteStretchedExt(sprite, static_cast<double>(f), x + advance * static_cast<double>(i), y, width,
                                       height, platform::c_white, 1);
    ++i;
  });
}

}  // namespace shell
