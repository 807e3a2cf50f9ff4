/*
 * Draws the parts the survival screens have in common: the dimmed frame with back button and
 * title, fighter portraits, the row of wave dots and the labelled button. Fighter lookups go
 * through the global `character` table and accept ids outside it. The functions change the shared
 * draw state, so drawWaveDots and drawButton end with resetDraw; a caller that draws with its own
 * colour or alignment afterwards has to set them again.
 */
#include "modes/survival_draw.h"

#include <algorithm>

#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/overlay_common.h"
#include "shell/sprite_text.h"

namespace modes::survival_draw {
namespace {

constexpr double kDotRadius = 26, kDotGap = 34;  // the bar between two dots
constexpr uint32_t kDoneFill = platform::makeColourRgb(230, 170, 40);
constexpr uint32_t kPendingFill = platform::makeColourRgb(60, 64, 84);
constexpr uint32_t kDotBorder = platform::makeColourRgb(200, 200, 210);

}  // namespace

void drawFrame(double veil, const std::string& title) {
  shell::overlay::dimScreen(veil);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, kBackScale, kBackScale, 0,
                          platform::c_white, 1);
  shell::dibuarTextoMenuSimple(title, kTitleX, kTitleY, kTitleSpacing, kTitleScale);
}

void drawPortrait(int fighter, double left, double top, double right, double bottom, double alpha) {
  const auto& table = shell::global().character;
  if (fighter < 0 || fighter >= static_cast<int>(table.size())) return;
  const std::string& marco = table[fighter].marco;
  if (marco.empty() || !platform::spriteExists(marco)) return;
  const int sprite = platform::spriteIndex(marco);
  const double w = platform::spriteWidth(sprite), h = platform::spriteHeight(sprite);
  // An empty sprite has no scale that fits and would divide by zero below.
  if (w <= 0 || h <= 0) return;
  // The smaller ratio keeps the proportions and fits both ways: a 100 x 200 sprite in a 200 x 200
  // box gets min(2, 1) = 1 and leaves 50 free on each side.
  const double s = std::min((right - left) / w, (bottom - top) / h);
  // A sprite is placed by its origin, so the scaled origin offset is added to the centred top left
  // corner.
  const double x = (left + right - w * s) / 2 + platform::spriteXOffset(sprite) * s;
  const double y = (top + bottom - h * s) / 2 + platform::spriteYOffset(sprite) * s;
  platform::drawSpriteExt(sprite, 0, x, y, s, s, 0, platform::c_white, alpha);
}

std::string fighterName(int fighter) {
  const auto& table = shell::global().character;
  if (fighter < 0 || fighter >= static_cast<int>(table.size())) return "";
  return table[fighter].name;
}

void drawWaveDots(double cx, double y, int total, int done) {
  if (total <= 0) return;
  // The step is 2 * 26 + 34 = 86 from centre to centre. Four dots start at cx - 86 * 3 / 2 = cx -
  // 129 and end at cx + 129.
  const double step = 2 * kDotRadius + kDotGap;
  const double first = cx - step * (total - 1) / 2;
  for (int i = 0; i + 1 < total; ++i) {
    const double x = first + step * i;
    // A bar counts as done only when the dots at both its ends are: with `done` at 2, bar 0 is
    // filled (1 < 2) and bar 1 is not (2 < 2 fails).
    platform::drawRectangleColour(x + kDotRadius, y - 4, x + step - kDotRadius, y + 4,
                                  i + 1 < done ? kDoneFill : kPendingFill, 1, false);
  }
  for (int i = 0; i < total; ++i) {
    const double x = first + step * i;
    // Circles use the current alpha and colour, so both are set on each pass and do not depend on
    // what the label of the dot before left behind.
    platform::drawSetAlpha(1);
    platform::drawSetColour(i < done ? kDoneFill : kPendingFill);
    platform::drawCircle(x, y, kDotRadius, false);
    platform::drawSetColour(kDotBorder);
    platform::drawCircle(x, y, kDotRadius, true);
    shell::menu_art::detailText(x, y, std::to_string(i + 1), platform::HAlign::Center, platform::VAlign::Middle, 1,
                                i < done ? platform::c_black : platform::c_white);
  }
  resetDraw();
}

void drawButton(double left, double top, double right, double bottom, const std::string& label, double scale) {
  platform::drawSpriteStretched(platform::spriteIndex("spr_gui_button"), 0, left, top, right - left, bottom - top);
  shell::menu_art::detailText((left + right) / 2, (top + bottom) / 2, label, platform::HAlign::Center,
                              platform::VAlign::Middle, scale);
  resetDraw();
}

void resetDraw() { shell::overlay::resetDrawState(); }

}  // namespace modes::survival_draw
