// What the bracket screen draws: the rows of the bracket, the boss's card, the next fight and the
// panels over it. Everything here only reads the screen's state and the tournament record.
#include <array>
#include <string>

#include "modes/nexol_tournament.h"
#include "modes/nexol_tournament_views.h"
#include "platform/draw.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/sprite_text.h"

namespace modes {
namespace {

constexpr double kGuiWidth = 1920, kGuiHeight = 1080;
constexpr double kCardSide = 40;  // the portrait sprites are 40 x 40, origin at the top left
// A card in the current row is 40 * 1.8 * 1.6 = 115.2 wide. A row of 16 gives each slot 1920 / 16
// = 120, so neighbours just fit; a larger scale would make them overlap.
constexpr double kRowCardScale = 1.8, kCurrentScale = 1.6;
// The first round is the lowest row and later ones climb by kRowStep: 760, 595, 430 and 265 for 16
// entrants.
constexpr double kFirstRowY = 760, kRowStep = 165;
constexpr double kRowAlpha = 0.45, kRowLabelAlpha = 0.6;
constexpr double kBossX = 1800;
constexpr double kPanelCardScale = 8;
const uint32_t kLineColour = platform::makeColourRgb(235, 200, 90);
const uint32_t kHighlight = platform::makeColourRgb(255, 220, 60);

// An id outside the table, including the -1 of an empty slot, gets the empty frame, and so does a
// fighter whose `marco` is blank. Callers can therefore pass an unknown opponent.
std::string cardOf(int fighter) {
  const auto& table = shell::global().character;
  if (fighter < 0 || fighter >= static_cast<int>(table.size())) return "spr_hud_characterEmpty";
  return table[fighter].marco.empty() ? "spr_hud_characterEmpty" : table[fighter].marco;
}

// A fighter's card centred on (cx, cy).
void drawCard(int fighter, double cx, double cy, double scale, double alpha) {
  const double half = kCardSide * scale / 2;
  platform::drawSpriteExt(platform::spriteIndex(cardOf(fighter)), 0, cx - half, cy - half, scale, scale, 0,
                          platform::c_white, alpha);
}

// Centre of slot i when the width is cut into `size` equal columns. Slots 0 and 1 of 8 stand at
// 120 and 360, and slot 0 of 4 at 240, their midpoint, so a winner's slot is straight above its
// pair.
double slotX(int i, int size) { return kGuiWidth * (i + 0.5) / size; }

const char* rowLabel(int size) {
  switch (size) {
    case 16: return "Octavos";
    case 8: return "Cuartos";
    case 4: return "Semifinal";
    default: return "Final";
  }
}

const char* roundHeading(int size) {
  switch (size) {
    case 16: return "Octavos de Final";
    case 8: return "Cuartos de Final";
    case 4: return "Semifinal";
    default: return "Final";
  }
}

// Colour and alpha are drawing state shared with later calls, so both are put back to white and 1
// before returning.
void line(double x1, double y1, double x2, double y2, double alpha) {
  platform::drawSetColour(kLineColour);
  platform::drawSetAlpha(alpha);
  platform::drawLineWidth(x1, y1, x2, y2, 4);
  platform::drawSetAlpha(1);
  platform::drawSetColour(platform::c_white);
}

// Alpha and alignment are restored at the end, but the font stays at font_map_detail, so other
// drawText callers must set their own.
void detailText(double x, double y, const std::string& text, double alpha, platform::HAlign h) {
  platform::drawSetFont(platform::fontIndex("font_map_detail"));
  platform::drawSetHalign(h);
  platform::drawSetColour(platform::c_white);
  platform::drawSetAlpha(alpha);
  platform::drawText(x, y, text);
  platform::drawSetAlpha(1);
  platform::drawSetHalign(platform::HAlign::Left);
}

// The text is placed by its left edge, so half its width is taken off `cx`. The width has to be
// measured with the same spacing and scale that it is drawn with.
void menuTextCentred(const std::string& text, double cx, double y, double spacing, double scale) {
  shell::dibuarTextoMenuSimple(text, cx - shell::menu_art::textWidth(text, spacing, scale) / 2, y, spacing, scale);
}

// Darkens whatever has been drawn so far, so anything meant to stay bright has to be drawn after
// it.
void veil(double alpha) { platform::drawRectangleColour(0, 0, kGuiWidth, kGuiHeight, platform::c_black, alpha, false); }

}  // namespace

// Lines go first so that the cards cover their ends. `size` is passed apart from `slots` because a
// round not yet reached has an empty array: its connectors and label still appear, but no cards.
void NexolTournamentMatchView::drawRow(const std::vector<int>& slots, int size, double y, bool current,
                                       bool last) const {
  const double scale = current ? kRowCardScale * kCurrentScale : kRowCardScale;
  const double alpha = current ? 1 : kRowAlpha;
  // Reads a slot past the end of the array as -1, the same as an empty one, so the loops can run
  // over the full `size`.
  auto at = [&](int i) { return i < static_cast<int>(slots.size()) ? slots[i] : -1; };
  for (int k = 0; 2 * k + 1 < size; ++k) {
    // The bar between two fighters waits until both are known, while the connector below is drawn
    // for unfilled rounds too.
    if (at(2 * k) >= 0 && at(2 * k + 1) >= 0) line(slotX(2 * k, size), y, slotX(2 * k + 1, size), y, alpha);
    // Up from the pair's middle to the slot its winner takes in the next row.
    if (!last) line(slotX(2 * k, size) / 2 + slotX(2 * k + 1, size) / 2, y, slotX(k, size / 2), y - kRowStep, alpha);
  }
  for (int i = 0; i < size; ++i)
    if (at(i) >= 0) drawCard(at(i), slotX(i, size), y, scale, alpha);
  const double half = kCardSide * scale / 2;
  // Under the row: above it stands the player's arrow.
  detailText(12, y + half + 8, rowLabel(size), current ? 1 : kRowLabelAlpha, platform::HAlign::Left);
  if (current && at(0) >= 0) {
    // Slot 0 is the player's, so this frame, 6 outside the card's edges, marks where the player
    // stands in the current round.
    const double l = slotX(0, size) - half - 6, r = slotX(0, size) + half + 6, t = y - half - 6, b = y + half + 6;
    platform::drawSetColour(kHighlight);
    for (const auto& [x1, y1, x2, y2] : {std::array{l, t, r, t}, std::array{r, t, r, b}, std::array{r, b, l, b},
                                         std::array{l, b, l, t}})
      platform::drawLineWidth(x1, y1, x2, y2, 5);
    platform::drawSetColour(platform::c_white);
    platform::drawSpriteExt(platform::spriteIndex("spr_hud_arrow"), 0, slotX(0, size), y - half - 24, 1, 1, -90,
                            kHighlight, 1);
  }
}

void NexolTournamentMatchView::drawBoss(double y) const {
  const auto& data = shell::global().nexol_tournament_data;
  const int boss = getNexolTournamentFinalBossId(data ? data->dificult : 2);
  // Runs from the right-hand slot of the final, slotX(1, 2) = 1440, out to the boss at 1800. The
  // card is drawn afterwards and covers the line's end.
  line(slotX(1, 2), y, kBossX, y, 1);
  drawCard(boss, kBossX, y, kRowCardScale * 1.3, 1);
  // 0.65 is half of the 1.3 used for the card, so the text starts 8 below its lower edge: 40 * 1.8
  // * 0.65 = 46.8 down from `y`, plus 8.
  detailText(kGuiWidth - 12, y + kCardSide * kRowCardScale * 0.65 + 8, "Rival secreto tras la Final", 1,
             platform::HAlign::Right);
}

void NexolTournamentMatchView::drawBracket() const {
  const auto& data = shell::global().nexol_tournament_data;
  if (!data) return;
  // A tournament of 8 never fills `octavos`, so that row is left out and the quarter-finals take
  // the bottom place at 760.
  const int first = data->initial_round == 16 ? 16 : 8;
  double y = kFirstRowY;
  for (int size = first; size >= 2; size /= 2, y -= kRowStep) {
    const std::vector<int>& slots = size == 16 ? data->octavos
                                    : size == 8 ? data->cuarters
                                    : size == 4 ? data->semifinal
                                                : data->final;
    // `actual_round` is the view's own copy, taken in onCreate, and picks the one row drawn large
    // and opaque.
    drawRow(slots, size, y, size == actual_round, size == 2);
    if (size == 2) drawBoss(y);
  }
  menuTextCentred(std::string("Tu Combate: ") + roundHeading(actual_round), kGuiWidth / 2, 140, 8, 4);
}

void NexolTournamentMatchView::drawNextFight() const {
  drawCard(player_character, 420, 990, 2.4, 1);
  shell::dibuarTextoMenu("VS", 560, 960, 10, 4);
  drawCard(opponent, 760, 990, 2.4, 1);
  const Rect& f = kFight;
  platform::drawSpriteStretched(platform::spriteIndex("spr_gui_button"), 1, f.left, f.top, f.right - f.left,
                                f.bottom - f.top);
  // The text is placed by its top edge. At scale 4 half its height is the glyph height times 2,
  // which is what centres it in the button.
  menuTextCentred("Combatir", (f.left + f.right) / 2, (f.top + f.bottom) / 2 - shell::menu_art::kMenuGlyphHeight * 2,
                  8, 4);
}

// Serves the four steps other than the bracket in two layouts. Versus and boss show both fighters
// and the confirm button; defeat and champion show the player alone with the cancel button. The
// rectangles drawn here are the ones onStep tests for presses.
void NexolTournamentMatchView::drawPanel() const {
  veil(0.85);
  const double side = kCardSide * kPanelCardScale;
  const double card_y = 560;
  if (step == VERSUS || step == BOSS) {
    const std::string caption = step == VERSUS ? "Tu Proximo Combate" : "Ganaste la Final! Pero Nexol te espera...";
    menuTextCentred(caption, kGuiWidth / 2, 170, 8, step == VERSUS ? 6 : 4);
    drawCard(player_character, 560, card_y, kPanelCardScale, 1);
    shell::dibuarTextoMenu("VS", kGuiWidth / 2 - 70, card_y - 50, 14, 7);
    drawCard(opponent, 1360, card_y, kPanelCardScale, 1);
    const Rect& c = kConfirm;
    platform::drawSpriteStretched(platform::spriteIndex("spr_button_confirm"), 0, c.left, c.top, c.right - c.left,
                                  c.bottom - c.top);
  } else {
    menuTextCentred(step == DEFEAT ? "Derrota" : "Campeon del Torneo!", kGuiWidth / 2, 170, 8, 6);
    drawCard(player_character, kGuiWidth / 2, card_y, kPanelCardScale, 1);
    // The frame stands 10 outside the 320-wide card, so it spans x from 790 to 1130.
    if (step == CHAMPION)
      platform::drawRectangleColour(kGuiWidth / 2 - side / 2 - 10, card_y - side / 2 - 10, kGuiWidth / 2 + side / 2 + 10,
                                    card_y + side / 2 + 10, kHighlight, 1, true);
    const Rect& c = kCancel;
    platform::drawSpriteStretched(platform::spriteIndex("spr_button_cancel"), 0, c.left, c.top, c.right - c.left,
                                  c.bottom - c.top);
  }
}

// Painted from back to front. The 0.35 veil dims only the background, since the title and the
// bracket come after it, whereas the veil inside drawPanel also darkens the title.
void NexolTournamentMatchView::onDrawGui() {
  platform::drawSpriteStretched(platform::spriteIndex("spr_tournament_background"), 0, 0, 0, kGuiWidth, kGuiHeight);
  veil(0.35);
  menuTextCentred("Torneo de Nexol", kGuiWidth / 2, 30, 10, 7);
  if (step == BRACKET) {
    platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, 6, 6, 0, platform::c_white, 1);
    drawBracket();
    drawNextFight();
  } else {
    drawPanel();
  }
}

}  // namespace modes
