/*
 * Shows a scrolling grid of cards, with an enlarged view of one card on top. Input only sets
 * targets (scroll_y_target and selected_card), and onStep eases the drawn values towards them. A
 * press starts a gesture; stepGesture turns its movement into scrolling, and releaseGesture opens
 * a card if the pointer hardly moved. Drawing and hit testing both take card positions from
 * cardGUIPos, so what is touched matches what is seen.
 */
#include "collection/card_collection_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "collection/cards.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/pointer.h"
#include "shell/rooms.h"
#include "shell/sprite_text.h"

namespace collection {
namespace {

namespace art = shell::menu_art;

constexpr double kScrollEase = 0.18;
constexpr double kOpenEase = 0.15, kCloseEase = 0.22;
constexpr double kClosedScale = 1.2, kOpenScale = 1.85;
constexpr double kDetailX = 960, kDetailY = 520;
constexpr double kBackRight = 102, kBackBottom = 117;
constexpr double kBackScale = 6;  // spr_button_cancel is 16 x 16
constexpr uint32_t kUnlockedGreen = 5296720;
constexpr double kHeaderBand = 150;  // the title band drawn over the grid

// Gives a lasting empty table when none is loaded, so callers can loop over the reference without
// a null check.
const std::vector<shell::CardRecord>& cardTable() {
  static const std::vector<shell::CardRecord> kNone;
  const auto& cards = shell::global().cards;
  return cards ? *cards : kNone;
}

// Moves a fixed share of the gap per call: from 0 to 100 at 0.18 it gives 18, then 32.76. It nears
// the target ever more slowly, so code must not wait for an exact match.
double approach(double from, double to, double fraction) { return from + (to - from) * fraction; }

void fillRoundRect(double x1, double y1, double x2, double y2, double radius, uint32_t colour, double alpha,
                   bool outline = false) {
  platform::drawSetColour(colour);
  platform::drawSetAlpha(alpha);
  platform::drawRoundRect(x1, y1, x2, y2, radius, outline);
}

void resetDrawState() {
  platform::drawSetHalign(platform::HAlign::Left);
  platform::drawSetValign(platform::VAlign::Top);
  platform::drawSetColour(platform::c_white);
  platform::drawSetAlpha(1);
}

// The card's picture with the middle of its frame on (x, y), whatever the sprite's own origin.
void drawPicture(const shell::CardRecord& card, double x, double y, double xscale, double yscale, double alpha) {
  const int sprite = platform::spriteIndex(card.sprite_card);
  // The distance from the sprite's origin to its middle, after scaling. A 32 x 48 sprite with its
  // origin at the top left and a scale of 4 gives (64, 96).
  const double dx = (platform::spriteWidth(sprite) / 2.0 - platform::spriteXOffset(sprite)) * xscale;
  const double dy = (platform::spriteHeight(sprite) / 2.0 - platform::spriteYOffset(sprite)) * yscale;
  const double r = card.angle * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
  // That distance is turned by the card's angle, with y pointing down, and subtracted from the
  // wanted centre. At 0 degrees (64, 96) stays as it is; at 90 degrees it becomes (96, -64).
  platform::drawSpriteExt(sprite, card.card_index, x - (dx * cs + dy * sn), y - (-dx * sn + dy * cs), xscale, yscale,
                          card.angle, platform::c_white, alpha);
}

}  // namespace

CardCollectionView::Point CardCollectionView::cardGUIPos(int i) const {
  // The row needs whole-number division, so the cast comes after it. Card 7 is in column 2, row 1:
  // x = 300 + 2 * 330 = 960 and y = 340 + 420 = 760, less the scroll.
  return {GRID_LEFT + (i % COLS) * CELL_W, GRID_TOP + static_cast<double>(i / COLS) * CELL_H - scroll_y};
}

void CardCollectionView::onCreate() {
  shell::Globals& g = shell::global();
  if (!g.cards) initCardData();
  // A saved game always carries its card list; without one the screen reads the five a missing
  // list starts with (unlockedCardIds).
  const int rows = (static_cast<int>(cardTable().size()) + COLS - 1) / COLS;
  // The rows are rounded up so a partly filled last row counts. Twenty cards make 4 rows, or 1680
  // px; on a GUI 1080 high, 860 px are free for them, leaving 820 to scroll. A grid that fits
  // gives 0, which also keeps the bounds of the later clamp in order.
  MAX_SCROLL = std::max(0.0, rows * CELL_H - (platform::guiHeight() - HEADER_H - 20));
}

void CardCollectionView::onStep() {
  // The easing runs before input is read, so a new target or selection shows its first movement on
  // the next step.
  scroll_y = approach(scroll_y, scroll_y_target, kScrollEase);
  if (selected_card >= 0) {
    detail_alpha = approach(detail_alpha, 1, kOpenEase);
    detail_scale = approach(detail_scale, kOpenScale, kOpenEase);
  } else {
    detail_alpha = approach(detail_alpha, 0, kCloseEase);
    detail_scale = approach(detail_scale, kClosedScale, kCloseEase);
  }

  const bool pressed = shell::pointerLeftPressed();
  // Tested before anything else, so the back button also works while a card is open; the return
  // keeps the same press from closing that card or starting a drag.
  if (pressed && shell::verifyMouseClick(0, 0, kBackRight, kBackBottom)) {
    platform::engine().gotoRoom(shell::rooms::kMainMenu);
    roster::sound_play("snd_hud_close");
    return;
  }
  // An open card takes all input. The press that closes it never sets dragging, so releasing it
  // cannot open the card underneath.
  if (selected_card >= 0) {
    if (pressed) {
      selected_card = -1;
      roster::sound_play("snd_hud_close");
    }
    return;
  }
  if (pressed) {
    drag_start_y = shell::getYMouse();
    // The target at the moment of the press is the base for the whole drag, so the grid does not
    // jump when grabbed in mid-scroll.
    drag_start_target = scroll_y_target;
    dragging = true;
    drag_moved = false;
  }
  if (dragging) stepGesture();
}

void CardCollectionView::stepGesture() {
  const platform::Input::Touch& pointer = platform::engine().input().touch(0);
  if (pointer.held) {
    // Moving the pointer up scrolls down the list: pressed at 700 and now at 600 gives +100.
    // Measuring from the start each time keeps small errors from adding up.
    const double delta = drag_start_y - shell::getYMouse();
    // Once set, this stays set for the gesture, so dragging away and back to the starting point is
    // still a scroll and opens nothing.
    if (std::abs(delta) > kDragSlop) drag_moved = true;
    scroll_y_target = std::clamp(drag_start_target + delta, 0.0, MAX_SCROLL);
  }
  if (pointer.released) releaseGesture();
}

void CardCollectionView::releaseGesture() {
  // Cleared before the early return, so a scroll ends the gesture just as a tap does.
  dragging = false;
  if (drag_moved) return;
  const auto& cards = cardTable();
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    const Point c = cardGUIPos(i);
    const double bottom = c.y + CARD_H / 2;
    // Cards are 280 x 370 in cells of 330 x 420, so 50 px gaps separate them and one point can hit
    // at most one card.
    if (!shell::verifyMouseTap(c.x - CARD_W / 2, c.y - CARD_H / 2, c.x + CARD_W / 2, bottom)) continue;
    // A card wholly above the header line cannot be opened: with its centre at y = 10 its bottom
    // is at 195, short of 200. Locked cards do not respond either.
    if (bottom <= HEADER_H || !isCardUnlocked(cards[i].id)) continue;
    // This is a position in the table, not a card id; drawDetail indexes with it.
    selected_card = i;
    // The view restarts from transparent and small, even if the previous one was still fading out.
    detail_alpha = 0;
    detail_scale = kClosedScale;
    roster::sound_play("snd_hud_acept");
    return;
  }
}

void CardCollectionView::drawGridCard(int i) const {
  const shell::CardRecord& card = cardTable()[i];
  const Point c = cardGUIPos(i);
  const double left = c.x - CARD_W / 2, top = c.y - CARD_H / 2, right = c.x + CARD_W / 2, bottom = c.y + CARD_H / 2;
  const bool unlocked = isCardUnlocked(card.id);
  fillRoundRect(left + 7, top + 7, right + 7, bottom + 7, 10, platform::c_black, 0.25);
  fillRoundRect(left, top, right, bottom, 10, card.bg_color, 1);
  // The picture of a locked card is never drawn, so it cannot show through the shade laid on
  // later.
  if (unlocked) drawPicture(card, c.x + card.x_offset, c.y + card.y_offset, card.image_xscale, card.image_yscale, 1);
  fillRoundRect(left, top, right, bottom, 10, platform::c_white, 0.5, true);
  using platform::HAlign;
  using platform::VAlign;
  art::detailText(right - 14, top + 10, '#' + std::to_string(card.card_number), HAlign::Right, VAlign::Top, 1,
                  platform::c_white, 0.9);
  if (unlocked) {
    art::detailText(left + 14, bottom - 12, card.name, HAlign::Left, VAlign::Bottom, 0.8, platform::c_white, 1);
  } else {
    // Laid over the number and the outline too, so the whole card darkens; the question mark and
    // label follow to stay bright.
    fillRoundRect(left, top, right, bottom, 10, platform::c_black, 0.5);
    art::detailText(c.x, c.y - 8, "?", HAlign::Center, VAlign::Bottom, 3, platform::c_white, 1);
    art::detailText(c.x, c.y + 8, "Bloqueada", HAlign::Center, VAlign::Top, 1, platform::c_white, 1);
  }
}

void CardCollectionView::drawHeader() const {
  // A scrolled grid passes under the title: the backdrop's top band covers it again. At rest the
  // first row starts just below the band.
  const int banner = platform::spriteIndex("spr_main_title_banner");
  const double sx = platform::guiWidth() / static_cast<double>(platform::spriteWidth(banner));
  const double sy = platform::guiHeight() / static_cast<double>(platform::spriteHeight(banner));
  const uint32_t dark = platform::mergeColour(platform::c_white, platform::c_black, 0.6);
  // The source height is in sprite pixels, so the band is divided by the scale: for a banner 540
  // high on a GUI of 1080, sy is 2 and 75 rows fill the 150 px.
  platform::drawSpritePartExt(banner, 0, 0, 0, platform::spriteWidth(banner), kHeaderBand / sy, 0, 0, sx, sy, dark,
                              1);
  platform::drawSpriteStretched(platform::spriteIndex("spr_cloud_header"), 0, 0, 0, 900, kHeaderBand);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, kBackScale, kBackScale, 0,
                          platform::c_white, 1);
  shell::dibuarTextoMenuSimple("Coleccion de Cartas", 140, 30, 10, 7);
  const std::string count = std::to_string(unlockedCardIds().size()) + " / " + std::to_string(cardTable().size()) +
                            "  cartas";
  art::detailText(platform::guiWidth() - 40, 60, count, platform::HAlign::Right, platform::VAlign::Top, 1.2,
                  platform::c_white, 1);
}

void CardCollectionView::drawDetail() const {
  const double a = detail_alpha, s = detail_scale;
  platform::drawSetColour(platform::c_black);
  platform::drawSetAlpha(0.85 * a);
  platform::drawRectangle(0, 0, platform::guiWidth(), platform::guiHeight(), false);
  const auto& cards = cardTable();
  // After a card is closed nothing is selected, so only the darkening above is left to fade out.
  if (selected_card < 0 || selected_card >= static_cast<int>(cards.size())) return;
  const shell::CardRecord& card = cards[selected_card];
  // Half sizes, so the card grows evenly around its centre. At full scale the half width is 280 *
  // 1.85 / 2 = 259, and the card spans x from 701 to 1219.
  const double w = CARD_W * s / 2, h = CARD_H * s / 2;
  const double left = kDetailX - w, top = kDetailY - h, right = kDetailX + w, bottom = kDetailY + h;
  fillRoundRect(left + 14, top + 14, right + 14, bottom + 14, 16, platform::c_black, 0.45 * a);
  fillRoundRect(left, top, right, bottom, 16, card.bg_color, a);
  drawPicture(card, kDetailX + card.x_offset * s, kDetailY + card.y_offset * s, card.image_xscale * s,
              card.image_yscale * s, a);
  fillRoundRect(left, top, right, bottom, 16, platform::c_white, 0.7 * a, true);
  using platform::HAlign;
  using platform::VAlign;
  art::detailText(right - 14 * s, top + 10 * s, '#' + std::to_string(card.card_number), HAlign::Right, VAlign::Top, s,
                  platform::c_white, a);
  art::detailText(kDetailX, bottom - 12 * s, card.name, HAlign::Center, VAlign::Bottom, s, platform::c_white, a);
  art::detailText(kDetailX, bottom + 24, "DESBLOQUEADA", HAlign::Center, VAlign::Top, 1.4, kUnlockedGreen, 0.9 * a);
  art::detailText(kDetailX, bottom + 84, "Toca para cerrar", HAlign::Center, VAlign::Top, 1, platform::c_white, 0.5 * a);
}

void CardCollectionView::onDrawGui() {
  shell::menu_art::drawBackdrop(0.6);
  const auto& cards = cardTable();
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    const double y = cardGUIPos(i).y;
    // Only the cards that show between the header line and the bottom of the screen.
    if (y + CARD_H / 2 <= HEADER_H || y - CARD_H / 2 >= platform::guiHeight()) continue;
    drawGridCard(i);
  }
  drawHeader();
  // The fade never lands exactly on 0, so a small threshold ends it: from 1, at 22% a step, it
  // falls below 0.02 after 16 steps.
  if (detail_alpha > 0.02) drawDetail();
  resetDrawState();
}

}  // namespace collection
