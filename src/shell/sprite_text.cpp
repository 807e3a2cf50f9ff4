#include "shell/sprite_text.h"

#include <string_view>

#include "platform/draw.h"
#include "shell/utf8.h"

namespace shell {
namespace {

constexpr long kNoFrame = -1;

// Capitals, accented Latin-1 small letters included (so "Música" reads "MÚSICA").
char32_t toCapital(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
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

long neutralFrame(char32_t c) { return static_cast<long>(c) - 32; }
long menuFrame(char32_t c) { return static_cast<long>(toCapital(c)) - 65; }
long menuSimpleFrame(char32_t c) { return static_cast<long>(foldAccentedCapital(toCapital(c))) - 65; }

long minimalFrame(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c - U'A';
  if (c >= U'a' && c <= U'z') return 26 + (c - U'a');
  if (c >= U'1' && c <= U'9') return 52 + (c - U'0');  // 53 to 61: frame 52 is not a digit
  if (c == U'0') return 62;
  return kNoFrame;
}

long gameFrame(char32_t c) { return c >= 33 ? static_cast<long>(c) - 33 : 105; }

// The frame a character draws, or kNoFrame when the rule gives none or the strip is too short.
template <class Rule>
long frameIn(int sprite_frames, char32_t c, Rule rule) {
  long f = rule(c);
  return f >= 0 && f < sprite_frames ? f : kNoFrame;
}

template <class Rule>
void drawScaled(const char* sprite_name, std::string_view text, double x, double y, double spacing, double scale,
                double alpha, Rule rule, uint32_t tint = platform::c_white) {
  if (text.empty()) return;
  const int sprite = platform::spriteIndex(sprite_name);
  const int frames = platform::spriteFrames(sprite);
  const double advance = spacing * scale;
  const std::u32string codes = utf8CodePoints(text);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    long f = frameIn(frames, codes[i], rule);
    if (f == kNoFrame) continue;
    platform::drawSpriteExt(sprite, static_cast<double>(f), x + static_cast<double>(i) * advance, y, scale, scale, 0,
                            tint, alpha);
  }
}

}  // namespace

void dibujarTextoNeutro(const std::string& text, double x, double y, double spacing, double scale) {
  drawScaled("spr_font", text, x, y, spacing, scale, 1, neutralFrame);
}

void dibujarTextoNeutroTinted(const std::string& text, double x, double y, double spacing, double scale,
                              uint32_t colour, double alpha) {
  drawScaled("spr_font", text, x, y, spacing, scale, alpha, neutralFrame, colour);
}

void dibuarTextoMenu(const std::string& text, double x, double y, double spacing, double scale) {
  drawScaled("spr_font_menu", text, x, y, spacing, scale, 1, menuFrame);
}

void dibuarTextoMenuSimple(const std::string& text, double x, double y, double spacing, double scale, double alpha) {
  drawScaled("spr_font_menu_2", text, x, y, spacing, scale, alpha, menuSimpleFrame);
}

void dibujarTextoMinimalista(const std::string& text, double x, double y, double spacing, double scale) {
  drawScaled("spr_minimal_font", text, x, y, spacing, scale, 1, minimalFrame);
}

void dibujarTexto(const std::string& text, double x, double y, double advance, double width, double height) {
  if (text.empty()) return;
  const int sprite = platform::spriteIndex("spr_font_game");
  const int frames = platform::spriteFrames(sprite);
  const std::u32string codes = utf8CodePoints(text);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    long f = frameIn(frames, codes[i], gameFrame);
    if (f == kNoFrame) continue;
    // Opaque like the scaled fonts: no caller sets a draw alpha for this font.
    platform::drawSpriteStretchedExt(sprite, static_cast<double>(f), x + advance * static_cast<double>(i), y, width,
                                     height, platform::c_white, 1);
  }
}

}  // namespace shell
