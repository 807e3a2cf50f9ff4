// What the tower screen draws: the column with its rows, the player's cards, the counter and
// the two panels.
#include <algorithm>
#include <cmath>
#include <string>

#include "modes/selvu_tower_view.h"
#include "platform/draw.h"
#include "shell/menu_art.h"
#include "shell/profile.h"
#include "shell/sprite_text.h"

namespace modes {
namespace {

constexpr double kColumnX = 1000;  // centre of the tower column
constexpr double kTileScale = 2;   // spr_tile_selvu_tower is 300 x 128, origin at its top centre
constexpr double kPlayersX = 400;  // centre of the player's cards beside the column's foot
constexpr double kVeilAlpha = 0.8;
constexpr double kCardSize = 40 * SelvuTowerView::kCardScale;
constexpr double kMenuSpacing = 11, kMenuScale = 5;

// The width is measured with the same spacing and scale as the drawing; if they differed, the
// title would sit off centre.
void menuTitleCentred(const std::string& text, double cy) {
  const double w = shell::menu_art::textWidth(text, kMenuSpacing, kMenuScale);
  shell::dibuarTextoMenuSimple(text, (platform::guiWidth() - w) / 2,
                               cy - shell::menu_art::kMenuGlyphHeight * kMenuScale / 2, kMenuSpacing, kMenuScale);
}

// Darkens all that is already drawn, so a panel calls it before its own content.
void veil() {
  platform::drawRectangleColour(0, 0, platform::guiWidth(), platform::guiHeight(), platform::c_black, kVeilAlpha,
                                false);
}

}  // namespace

// Three cards span two steps plus one card size, and half of that is taken from `cx` to find the
// first card. An empty list draws nothing.
void SelvuTowerView::drawCardRow(const std::vector<int>& sprites, double cx, double y) const {
  const double width = kCardStep * (static_cast<double>(sprites.size()) - 1) + kCardSize;
  double x = cx - width / 2;
  for (int sprite : sprites) {
    platform::drawSpriteExt(sprite, 0, x, y, kCardScale, kCardScale, 0, platform::c_white, 1);
    x += kCardStep;
  }
}

// Round 0 sits at `column_offset` and each later round one row height higher, so raising the
// offset moves the whole tower down.
void SelvuTowerView::drawColumn() const {
  const int tile = platform::spriteIndex("spr_tile_selvu_tower");
  const double tile_h = 128 * kTileScale;
  // The tile pattern is anchored to round 0's row, so it climbs with the rows.
  double y = std::fmod(column_offset, tile_h);
  // Starts at or above the screen's top edge so no gap shows there. With tiles 256 high, an offset
  // of 600 leaves 88, which becomes -168. A negative offset already gives a remainder of 0 or
  // less.
  if (y > 0) y -= tile_h;
  for (; y < platform::guiHeight(); y += tile_h)
    platform::drawSpriteExt(tile, 0, kColumnX, y, kTileScale, kTileScale, 0, platform::c_white, 1);

  const int n = nextRound();
  for (int r = 0; r < maxRounds(); ++r) {
    const double row_y = column_offset - r * kRowHeight;
    // Skips rows wholly below or above the screen.
    if (row_y > platform::guiHeight() || row_y + kCardSize < 0) continue;
    std::vector<int> sprites;
    for (int e = 0; e < slotsPerRound(r); ++e)
      sprites.push_back(r <= n ? getEnemyCard(r, e) : platform::spriteIndex("spr_hud_characterEmpty"));
    drawCardRow(sprites, kColumnX, row_y);
  }
}

// Shows the player's team against the rivals of the next round. Each side asks for at least one
// card, even when its list is empty.
void SelvuTowerView::drawVersus() const {
  veil();
  menuTitleCentred("Proximo combate", 200);
  const std::vector<int> players = getPlayerList();
  std::vector<int> mine, theirs;
  for (int p = 0; p < std::max<int>(1, static_cast<int>(players.size())); ++p) mine.push_back(getPlayerCard(p));
  const int n = nextRound();
  for (int e = 0; e < std::max<int>(1, static_cast<int>(getEnemiesForRound(n).size())); ++e)
    theirs.push_back(getEnemyCard(n, e));
  drawCardRow(mine, 480, 480);
  drawCardRow(theirs, 1440, 480);
  shell::dibuarTextoMenu("VS", 960 - 80, 470, 10, 8);
  // The sprite is inset by 8 on each side of the button's area, so its width and height lose 16.
  platform::drawSpriteStretched(platform::spriteIndex("spr_button_confirm"), 0, kVersusConfirm.left + 8,
                                kVersusConfirm.top + 8, kVersusConfirm.right - kVersusConfirm.left - 16,
                                kVersusConfirm.bottom - kVersusConfirm.top - 16);
}

// Uses the veil and title of the versus panel, but shows only the player's cards and a single
// button.
void SelvuTowerView::drawEnd() const {
  veil();
  menuTitleCentred(end_title, 300);
  std::vector<int> mine;
  const int count = std::max<int>(1, static_cast<int>(getPlayerList().size()));
  for (int p = 0; p < count; ++p) mine.push_back(getPlayerCard(p));
  drawCardRow(mine, 960, 560);  // between the rows of the last round fought and the next
  platform::drawSpriteStretched(platform::spriteIndex("spr_button_cancel"), 0, kEndButton.left + 5,
                                kEndButton.top + 5, kEndButton.right - kEndButton.left - 10,
                                kEndButton.bottom - kEndButton.top - 10);
}

// The order sets what covers what: the panels come last so that their veil dims the column, the
// cards, the counter and the profile card. `step` holds one value, so at most one panel is drawn.
void SelvuTowerView::onDrawGui() {
  shell::menu_art::drawBackdrop(0.72);
  drawColumn();
  std::vector<int> mine;
  const int count = std::max<int>(1, static_cast<int>(getPlayerList().size()));
  for (int p = 0; p < count; ++p) mine.push_back(getPlayerCard(p));
  drawCardRow(mine, kPlayersX, kPlayerCardsY);
  shell::dibujarTextoNeutro("Victorias : " + std::to_string(victories()), 40, 1000, 20, 1.5);
  shell::draw_profile_card();
  if (step == VERSUS) drawVersus();
  if (step == END) drawEnd();
}

}  // namespace modes
