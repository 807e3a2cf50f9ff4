/*
 * Runs the shared behaviour of a vertical carousel menu: it holds the entries, moves the selection
 * and draws the screen. Two positions are kept apart: actual_index jumps at once when the user
 * moves, while menu_offset slides after it through menu_offset_target. The detail text follows the
 * first, and the rows and their enlarged entry follow the second. setEntries has to fill the lists
 * before there is anything to move through or draw, and easeCarousel and advanceArrows must be
 * called repeatedly for the rows and arrows to animate.
 */
#include "modes/mode_menu_view.h"

#include <algorithm>
#include <cmath>

#include "platform/curves.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "roster/sound.h"
#include "shell/menu_art.h"
#include "shell/pointer.h"
#include "shell/profile.h"
#include "shell/rooms.h"
#include "shell/sprite_text.h"

namespace modes {
namespace {

// At 6 times its size the button is 96 px wide, so the title, which starts at x 140, stays clear
// of it.
constexpr double kBackScale = 6;  // spr_button_cancel is 16 x 16
constexpr double kTitleX = 140, kTitleY = 40, kTitleSpacing = 11, kTitleScale = 5;
constexpr double kIconGap = 90;  // from an entry's icon centre to its label
// kArrowBob is the travel in pixels for a curve value of 1, and kArrowUp is a rotation in degrees.
constexpr double kArrowBob = 20, kArrowScale = 5, kArrowUp = 90, kArrowAlpha = 0.8;
// The text starts at x 110 and wraps after 1500 px, so its lines end by x 1610.
constexpr double kDetailLeft = 110, kDetailTop = 890, kDetailWrap = 1500, kDetailLine = 40;
// Measured from the centre line, so the strip is 190 px high.
constexpr double kRowHalfHeight = 95;

}  // namespace

// Replaces both lists together, so menu[i] and menu_details[i] keep describing the same entry.
void ModeMenuView::setEntries(const ModeMenuEntry* entries, int count, int index) {
  menu.clear();
  menu_details.clear();
  for (int i = 0; i < count; ++i) {
    menu.emplace_back(entries[i].label);
    menu_details.emplace_back(entries[i].detail);
  }
  // Wraps any index into range. The extra + count is for negatives, since % keeps the sign in C++:
  // with 5 entries, -1 gives -1, then 4, and 7 gives 2. A count of zero takes the other branch,
  // which avoids dividing by zero.
  actual_index = count > 0 ? ((index % count) + count) % count : 0;
  // Setting the offset along with its target makes the menu open at rest on the chosen entry
  // instead of scrolling to it.
  menu_offset = menu_offset_target = actual_index;
}

// Steps back one entry and wraps from the first to the last. Only the target moves here, so on a
// wrap from 0 to 4 the rows scroll through the entries in between rather than looping round.
void ModeMenuView::moverArriba() {
  // With no entries the wrap below would leave actual_index at -1.
  if (menu.empty()) return;
  actual_index = actual_index == 0 ? entryCount() - 1 : actual_index - 1;
  menu_offset_target = actual_index;
  roster::sound_play("snd_hud_move");
}

// Mirror of moverArriba: past the last entry it returns to 0. The >= also brings an index beyond
// the end back to the start.
void ModeMenuView::moverAbajo() {
  if (menu.empty()) return;
  actual_index = actual_index >= entryCount() - 1 ? 0 : actual_index + 1;
  menu_offset_target = actual_index;
  roster::sound_play("snd_hud_move");
}

bool ModeMenuView::verifyMouseTap(double x1, double y1, double x2, double y2) const {
  // The shell:: prefix is essential: without it the name would resolve to this method, which would
  // call itself forever.
  return shell::verifyMouseTap(x1, y1, x2, y2);
}

// Closes a fixed share of the remaining gap on each call, so the motion starts fast and slows
// down. With a share of 0.25, a gap of 4 becomes 3, then 2.25. The offset may never land exactly
// on the target, which is why drawEntries rounds it.
void ModeMenuView::easeCarousel() { menu_offset += (menu_offset_target - menu_offset) * kEase; }

// Moves percent along the curve and stores the sampled value in position, which drawArrows turns
// into pixels.
void ModeMenuView::advanceArrows() {
  percent += kArrowSpeed;
  // Restarts at exactly 0 and drops the overshoot, so the curve is never sampled beyond 1.
  if (percent > 1) percent = 0;
  position = platform::curves().sample(0, "curva1", percent);
}

void ModeMenuView::goBack() {
  // Raised before the room change is requested, so the flag is already set when gotoRoom runs.
  leaving = true;
  roster::sound_play("snd_hud_close");
  platform::engine().gotoRoom(shell::rooms::kMainMenu);
}

// Returns the normal letter spacing, or a tighter one if the label would pass kLabelRight. The
// spacing shrinks by the ratio of room to width: 1200 px of text in 900 px of room gets three
// quarters of it. The glyphs keep their scale.
double ModeMenuView::labelSpacing(const std::string& label, double scale) const {
  // A long label ("Torneo de Artes Marciales" when current) closes up to end before the arrows.
  const double width = shell::menu_art::textWidth(label, kLabelSpacing, scale);
  const double room = kLabelRight - x_menu_offset;
  // The width > 0 test matters when room is negative: a label of zero width would then pass the
  // first test and divide by zero.
  return width > room && width > 0 ? kLabelSpacing * room / width : kLabelSpacing;
}

void ModeMenuView::drawEntries() const {
  // The enlarged entry is the one nearest the centre, not actual_index, so the emphasis changes
  // halfway through the scroll: at an offset of 1.4 entry 1 is big, at 1.5 entry 2 is.
  const int current = static_cast<int>(std::lround(menu_offset));
  const int icons = platform::spriteIndex("spr_icon_menu");
  for (int i = 0; i < entryCount(); ++i) {
    if (std::abs(i - menu_offset) > kVisibleReach) continue;
    // Rows are placed by their distance from the offset. At an offset of 1.25, entry 2 sits 0.75
    // of a spacing below the centre and entry 1 a quarter above it.
    const double y = center_y + (i - menu_offset) * spacing;
    const bool big = i == current;
    const double label_scale = big ? kLabelScaleCurrent : kLabelScale;
    // The icon list may be shorter than the menu; entries past its end are drawn with their label
    // alone.
    if (static_cast<size_t>(i) < menu_index_sprite.size()) {
      const double icon_scale = big ? kIconScaleCurrent : kIconScale;
      platform::drawSpriteExt(icons, menu_index_sprite[i], x_menu_offset - kIconGap, y, icon_scale, icon_scale, 0,
                              platform::c_white, 1);
    }
    // The text is placed by its top edge, so half the scaled glyph height is taken off to centre
    // it on the row.
    shell::dibujarTextoNeutro(menu[i], x_menu_offset, y - shell::menu_art::kNeutralGlyphHeight * label_scale / 2,
                              labelSpacing(menu[i], label_scale), label_scale);
  }
  // A menu without icons per entry shows one large icon instead, fixed at center_y while the
  // labels scroll past it.
  if (menu_index_sprite.empty())
    platform::drawSpriteExt(icons, fixedIconFrame(), x_menu_offset - kIconGap - 10, center_y, kIconScaleCurrent,
                            kIconScaleCurrent, 0, platform::c_white, 1);
}

void ModeMenuView::drawArrows() const {
  const int arrow = platform::spriteIndex("spr_hud_arrow");
  const double x = (kPrevArrow.left + kPrevArrow.right) / 2;
  // The two arrows take the bob with opposite signs, so they move towards each other and back. At
  // a position of 0.5 the upper one is 10 px lower and the lower one 10 px higher than the middle
  // of its box.
  const double up_y = (kPrevArrow.top + kPrevArrow.bottom) / 2 + kArrowBob * position;
  const double down_y = (kNextArrow.top + kNextArrow.bottom) / 2 - kArrowBob * position;
  // The arrow art points right: a quarter turn points it up, and the lower one turns 180 more.
  platform::drawSpriteExt(arrow, 0, x, up_y, kArrowScale, kArrowScale, kArrowUp, platform::c_white, kArrowAlpha);
  platform::drawSpriteExt(arrow, 0, x, down_y, kArrowScale, kArrowScale, kArrowUp + 180, platform::c_white,
                          kArrowAlpha);
}

void ModeMenuView::drawDetail() const {
  platform::drawSpriteStretched(platform::spriteIndex("spr_hud_text_box"), 0, kDetailBox.left, kDetailBox.top,
                                kDetailBox.right - kDetailBox.left, kDetailBox.bottom - kDetailBox.top);
  // The box is already drawn, so an entry without text leaves it empty. The bounds test must come
  // before the lookup; the cast to an unsigned type makes it reject a negative index as well.
  if (static_cast<size_t>(actual_index) >= menu_details.size() || menu_details[actual_index].empty()) return;
  // Colour, alpha, alignment and font are drawing state shared with other code, so all are set
  // here rather than relying on what the previous draw left.
  platform::drawSetColour(platform::c_white);
  platform::drawSetAlpha(1);
  platform::drawSetHalign(platform::HAlign::Left);
  platform::drawSetValign(platform::VAlign::Top);
  platform::drawSetFont(platform::fontIndex("font_map_detail"));
  platform::drawTextExt(kDetailLeft, kDetailTop, menu_details[actual_index], kDetailLine, kDetailWrap);
}

// Paints from back to front: each call covers what came before it, so the header, arrows, profile
// card and detail box stay on top of any row that scrolls under them.
void ModeMenuView::onDrawGui() {
  namespace art = shell::menu_art;
  art::drawBackdrop(0.72);
  // The row the carousel scrolls through: the current entry settles in it.
  platform::drawRectangleColour(0, center_y - kRowHalfHeight, kLabelRight, center_y + kRowHalfHeight, platform::c_black,
                                0.35, false);
  drawEntries();
  // The cloud grows with a long title ("Desafio ostrivan" runs past the usual 900 px).
  const double cloud = std::max(900.0, kTitleX + art::textWidth(title(), kTitleSpacing, kTitleScale) + 80);
  platform::drawSpriteStretched(platform::spriteIndex("spr_cloud_header"), 0, 0, 0, cloud, 150);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, kBackScale, kBackScale, 0,
                          platform::c_white, 1);
  shell::dibuarTextoMenuSimple(title(), kTitleX, kTitleY, kTitleSpacing, kTitleScale);
  drawArrows();
  // Slate, not black, so the balls not yet collected still show as silhouettes.
  art::drawPanel(1484, 12, 1904, 206, 0.8, art::kSlate);
  // Drawn after the slate panel, which would otherwise cover it.
  shell::draw_profile_card();
  drawDetail();
}

}  // namespace modes
