#pragma once
// Sprite-font text: one sprite frame a character, character i at x + i × advance on the line y.
// A character the font cannot draw (or whose frame lies past the end of its strip) leaves its
// slot empty. The routines ignore the draw colour, and the scaled ones the draw alpha too.
#include <cstdint>
#include <string>

namespace shell {

// `spr_font`: frame = code - 32.
void dibujarTextoNeutro(const std::string& text, double x, double y, double spacing, double scale);
// The neutral font blended with `colour` at `alpha`, for the few screens that tint or fade a label
// themselves.
void dibujarTextoNeutroTinted(const std::string& text, double x, double y, double spacing, double scale,
                              uint32_t colour, double alpha = 1);
// `spr_font_menu`: capitals, frame = code - 65.
void dibuarTextoMenu(const std::string& text, double x, double y, double spacing, double scale);
// `spr_font_menu_2`: capitals with the accented capitals folded to plain letters, at `alpha`.
void dibuarTextoMenuSimple(const std::string& text, double x, double y, double spacing, double scale,
                           double alpha = 1);
// `spr_minimal_font`: "A"-"Z" 0-25, "a"-"z" 26-51, "1"-"9" 53-61, "0" 62; nothing else.
void dibujarTextoMinimalista(const std::string& text, double x, double y, double spacing, double scale);
// `spr_font_game`, each glyph stretched to width × height: frame = code - 33, 105 below code 33.
void dibujarTexto(const std::string& text, double x, double y, double advance, double width, double height);

}  // namespace shell
