/*
 * Turns rectangles, centre points and label text into GUI-layer sprite, shape and sprite-font
 * draws. Centred text gets its start point from textWidth and a fixed glyph height, and drawButton
 * lays such a label over a stretched sprite. Nothing is remembered between calls, so later draws
 * always land on top of earlier ones.
 */
#include "shell/menu_art.h"

#include "shell/sprite_text.h"
#include "shell/utf8.h"

namespace shell::menu_art {
namespace {
constexpr double kNeutralSpacing = 20;
constexpr double kTitleSpacing = 11, kTitleScale = 5;
constexpr double kPanelRadius = 18;
}  // namespace

// Counts characters, not bytes, so an accented letter takes one cell: "Año" at spacing 20 and
// scale 2 is 3 × 20 × 2 = 120.
double textWidth(const std::string& text, double spacing, double scale) {
  return static_cast<double>(utf8Length(text)) * spacing * scale;
}

void drawBackdrop(double darkness) {
  // Tinting the opaque banner darkens it as black at `darkness` over it would, in one fill.
  const uint32_t tint = platform::mergeColour(platform::c_white, platform::c_black, darkness);
  platform::drawSpriteStretchedExt(platform::spriteIndex("spr_main_title_banner"), 0, 0, 0, platform::guiWidth(),
                                   platform::guiHeight(), tint, 1);
}

void drawHeader(const std::string& title, double top) {
  platform::drawSpriteStretched(platform::spriteIndex("spr_cloud_header"), 0, 0, top, 900, 150);
  dibuarTextoMenuSimple(title, 48, top + 40, kTitleSpacing, kTitleScale);
}

void drawNeutralCentred(const std::string& text, double cx, double cy, double spacing, double scale,
                        uint32_t colour) {
  // Five characters at spacing 20 and scale 1.5 are 150 wide and 54 high, so the text starts at cx
  // - 75, cy - 27.
  const double x = cx - textWidth(text, spacing, scale) / 2, y = cy - kNeutralGlyphHeight * scale / 2;
  if (colour == platform::c_white) {
    dibujarTextoNeutro(text, x, y, spacing, scale);
  } else {
    dibujarTextoNeutroTinted(text, x, y, spacing, scale, colour);
  }
}

void drawButton(double left, double top, double right, double bottom, bool highlighted, const std::string& label,
                double label_scale) {
  platform::drawSpriteStretched(platform::spriteIndex("spr_gui_button"), highlighted ? 1 : 0, left, top, right - left,
                                bottom - top);
  // The label is neither shrunk nor clipped: the caller picks a label_scale at which characters ×
  // 20 × label_scale fits between left and right.
  drawNeutralCentred(label, (left + right) / 2, (top + bottom) / 2, kNeutralSpacing, label_scale);
}

void drawPanel(double left, double top, double right, double bottom, double alpha, uint32_t colour) {
  // Both values must be read before the first set, because the fill and the border each overwrite
  // them.
  const uint32_t before_colour = platform::drawGetColour();
  const double before_alpha = platform::drawGetAlpha();
  platform::drawSetColour(colour);
  platform::drawSetAlpha(alpha);
  platform::drawRoundRect(left, top, right, bottom, kPanelRadius, false);
  platform::drawSetColour(platform::c_ltgray);
  // The border fades with the panel: a fill at 0.6 gets a border at 0.36.
  platform::drawSetAlpha(alpha * 0.6);
  platform::drawRoundRect(left, top, right, bottom, kPanelRadius, true);
  platform::drawSetColour(before_colour);
  platform::drawSetAlpha(before_alpha);
}

void detailText(double x, double y, const std::string& text, platform::HAlign h, platform::VAlign v, double scale,
                uint32_t colour, double alpha) {
  platform::drawSetFont(platform::fontIndex("font_map_detail"));
  platform::drawSetHalign(h);
  platform::drawSetValign(v);
  platform::drawSetColour(colour);
  platform::drawSetAlpha(alpha);
  platform::drawTextTransformed(x, y, text, scale, scale, 0);
}

}  // namespace shell::menu_art
