// What the bracket screen draws: the bracket in the room, seen through the zoomed camera, and
// the browse, versus and result layers in the GUI.
#include <string>
#include <vector>

#include "modes/tournament_match_view.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"
#include "shell/tournament_data.h"

namespace modes {
namespace {

constexpr int kNextMatchKey = 113, kLoseKey = 115, kWinKey = 116;
constexpr double kSlotSpacing = 50, kSlotWidth = 40, kEmptySlotHeight = 56;
// The 40 is the unscaled portrait side assumed when centring: at scale 6 a portrait is taken to
// cover 240 by 240.
constexpr double kPortraitScale = 6, kPortraitSize = 40 * kPortraitScale;
constexpr double kTitleSpacing = 10, kTitleScale = 7, kTitleY = 120;

// The portrait sprite of a fighter id, or -1 outside the table.
int portrait(int fighter) {
  // The range check also handles the -1 that marks an undecided slot, so callers can pass row
  // entries straight in and treat a negative result as nobody to draw.
  const auto& table = shell::global().character;
  if (fighter < 0 || fighter >= static_cast<int>(table.size())) return -1;
  return platform::spriteIndex(table[fighter].marco);
}

void drawPortrait(int fighter, double x, double y, double scale) {
  const int sprite = portrait(fighter);
  if (sprite >= 0) platform::drawSpriteExt(sprite, 0, x, y, scale, scale, 0, platform::c_white, 1);
}

// The text is placed by its left edge: half of the width left over on the GUI goes on each side,
// which holds only if measuring and drawing share spacing and scale.
void drawTitle(const std::string& text) {
  const double width = shell::menu_art::textWidth(text, kTitleSpacing, kTitleScale);
  shell::dibuarTextoMenuSimple(text, (platform::guiWidth() - width) / 2, kTitleY, kTitleSpacing, kTitleScale);
}

void drawStretched(const char* sprite, const TournamentMatchView::Rect& r) {
  platform::drawSpriteStretched(platform::spriteIndex(sprite), 0, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// At 0.8 opacity the bracket stays faintly visible. It must be drawn before the layer's title and
// portraits, or it would dim them too.
void darken() {
  platform::drawRectangleColour(0, 0, platform::guiWidth(), platform::guiHeight(), platform::c_black, 0.8, false);
}

}  // namespace

void TournamentMatchView::onDraw() {
  // The arena behind the bracket, wide enough for every place the camera can reach.
  platform::drawSpriteStretched(platform::spriteIndex("spr_tournament_background"), 0, -200, -200, 1600, 900);
  platform::drawSpriteStretched(platform::spriteIndex("spr_tournament_base"), 0, -200, 360, 1600, 340);
  // Without a record just the scenery is drawn. The last argument of each row is true for the
  // round being played, so the player's arrow appears in one row at most, and in none once
  // `actual_round` has reached 1.
  const shell::TournamentData* t = shell::global().tournament_data ? &*shell::global().tournament_data : nullptr;
  if (!t) return;
  drawRow(t->cuarters, 245, 290, 275, 270, actual_round == 8);
  drawRow(t->semifinal, 355, 190, 175, 170, actual_round == 4);
  drawRow(t->final, 400, 100, 75, 80, actual_round == 2);
}

void TournamentMatchView::drawRow(const std::vector<int>& row, double left, double top, double line_y,
                                  double arrow_y, bool marked) const {
  // The first round is recognised by its length alone, so the row must hold exactly 8 entries for
  // its empty slots to be treated differently.
  const bool quarters = row.size() == 8;
  const int arrow = platform::spriteIndex("spr_hud_arrow");
  platform::drawSetColour(platform::c_black);
  for (size_t i = 0; i < row.size(); ++i) {
    const double x = left + kSlotSpacing * static_cast<double>(i), mid = x + kSlotWidth / 2;
    // Even entries open a pair, and the line reaches the middle of the partner's slot. In the
    // quarter-final row entry 0 starts at x 245 with its middle at 265, and the line runs to 315,
    // the middle of entry 1.
    if (i % 2 == 0) platform::drawLineWidth(mid, line_y, mid + kSlotSpacing, line_y, 3);
    if (portrait(row[i]) >= 0) {
      platform::drawLine(mid, top, mid, line_y);
      drawPortrait(row[i], x, top, 1);
    } else if (!quarters) {
      platform::drawRectangle(x, top, x + kSlotWidth, top + kEmptySlotHeight, true);
    }
    // Our arrow art points right: a quarter turn clockwise points it down at the portrait.
    if (marked && row[i] == selected_character)
      platform::drawSpriteExt(arrow, 0, mid, arrow_y, 2, 2, 270, platform::c_white, 1);
  }
  // The drawing colour is shared state, so it is put back to white to keep the black from reaching
  // whatever is drawn next.
  platform::drawSetColour(platform::c_white);
}

// While the camera pans there is no GUI layer, which leaves the bracket unobstructed.
void TournamentMatchView::onDrawGui() {
  switch (actual_step) {
    case BROWSE: return drawBrowse();
    case VERSUS: return drawVersus();
    case ELIMINATED: return drawResult(kLoseKey);
    case CHAMPION: return drawResult(kWinKey);
    default: return;
  }
}

void TournamentMatchView::drawBrowse() const {
  const int arrow = platform::spriteIndex("spr_hud_arrow");
  const double cy = platform::guiHeight() / 2.0;
  // The negative horizontal scale mirrors the right-pointing arrow for the left edge.
  platform::drawSpriteExt(arrow, 0, 110, cy, -6, 6, 0, platform::c_white, 1);
  platform::drawSpriteExt(arrow, 0, platform::guiWidth() - 110, cy, 6, 6, 0, platform::c_white, 1);
  drawStretched("spr_button_confirm", kConfirm);
}

void TournamentMatchView::drawVersus() const {
  darken();
  drawTitle(shell::get_text(kNextMatchKey));
  // Centres the portraits vertically: on a GUI 1080 high the top is (1080 - 240) / 2 = 420.
  const double top = (platform::guiHeight() - kPortraitSize) / 2;
  drawPortrait(actual_battle[0], 300, top, kPortraitScale);
  // Subtracting the portrait's size mirrors the left margin: on a GUI 1920 wide it covers x 1380
  // to 1620, ending 300 from the edge just as the other starts 300 from it.
  drawPortrait(actual_battle[1], platform::guiWidth() - 300 - kPortraitSize, top, kPortraitScale);
  const double vs_scale = 10, vs_spacing = 10;
  shell::dibuarTextoMenu("VS", (platform::guiWidth() - shell::menu_art::textWidth("VS", vs_spacing, vs_scale)) / 2,
                         platform::guiHeight() / 2.0 - 70, vs_spacing, vs_scale);
  drawStretched("spr_button_confirm", kConfirm);
}

// Serves both endings: the player's fighter is shown either way and only the title differs. The
// button uses the same `kBack` rectangle that `stepResult` tests.
void TournamentMatchView::drawResult(int title_key) const {
  darken();
  drawTitle(shell::get_text(title_key));
  drawPortrait(selected_character, (platform::guiWidth() - kPortraitSize) / 2,
               (platform::guiHeight() - kPortraitSize) / 2, kPortraitScale);
  drawStretched("spr_button_cancel", kBack);
}

}  // namespace modes
