/*
 * Runs a paged list around one cursor, selected_index: the page shown and the slot highlighted are
 * its quotient and remainder by kPerPage, so the selection is always on the shown page.
 * stepBrowsing moves the cursor from keys and pointer, and drawList turns each slot into a list
 * index, then into a record of the global table. Derived classes decide what a pick does, how
 * strong an icon looks and what stands at a slot's right end.
 */
#include "collection/capsule_list_view.h"

#include <string>

#include "collection/shop_art.h"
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

constexpr double kIconScale = 2.6, kIconX = 260;
constexpr double kNameX = 380, kNameSpacing = 10, kNameScale = 3.6;
constexpr double kArrowScale = 4, kArrowUp = 90;  // the arrow art points right
constexpr double kPageSpacing = 20, kPageScale = 2;
const uint32_t kHoverTint = platform::makeColourRgb(215, 215, 215);
const uint32_t kIdleTint = platform::makeColourRgb(140, 140, 140);

double centreX(const CapsuleListView::Rect& r) { return (r.left + r.right) / 2; }
double centreY(const CapsuleListView::Rect& r) { return (r.top + r.bottom) / 2; }

}  // namespace

// Checks two ranges, the list index and then the table position stored there, so a stale position
// gives nullptr too. The pointer leads into the global table.
const shell::CapsuleRecord* CapsuleListView::entry(int index) const {
  if (index < 0 || index >= listLength()) return nullptr;
  const auto& capsules = shell::global().capsules;
  const int position = capsule_list[index];
  if (position < 0 || position >= static_cast<int>(capsules.size())) return nullptr;
  return &capsules[position];
}

void CapsuleListView::stepBrowsing() {
  const platform::Input& in = platform::engine().input();
  // Taken before the keys are handled, so it refers to the page as it was at the start of the
  // step.
  hovered_slot = slotUnderPointer();
  if (in.keyPressed(platform::vk::down)) navigateDown();
  if (in.keyPressed(platform::vk::up)) navigateUp();
  // Stops here when a confirmation must hold the selection, so no press later in the step can move
  // it.
  if (confirmSelected()) return;
  if (in.keyPressed(platform::vk::escape)) return leave();
  if (!shell::pointerLeftPressed()) return;
  if (inBack()) return leave();
  // An arrow moves the selection by one entry, like its key. The page changes only when that
  // crosses a page's edge, as from entry 3 to 4.
  if (inZone(kPrevArrow)) return navigateUp();
  if (inZone(kNextArrow)) return navigateDown();
  // Looked up again, since a key may have changed the page earlier in this step.
  const int slot = slotUnderPointer();
  if (slot < 0) return;
  if (slot == selectedOnPage()) return pick(slotEntry(slot));
  selected_index = slotEntry(slot);
  roster::sound_play("snd_hud_move");
}

void CapsuleListView::leave() {
  roster::sound_play("snd_hud_close");
  platform::engine().gotoRoom(shell::rooms::kShop);
}

// Rounds up: 9 entries give (9 + 3) / 4 = 3 pages. An empty list counts as one page.
int CapsuleListView::totalPages() const {
  const int pages = (listLength() + kPerPage - 1) / kPerPage;
  return pages > 1 ? pages : 1;
}

void CapsuleListView::navigateDown() {
  const int n = listLength();
  selected_index = n == 0 ? 0 : (selected_index + 1) % n;
  roster::sound_play("snd_hud_move");
}

void CapsuleListView::navigateUp() {
  const int n = listLength();
  // Adds n - 1 instead of taking 1 away, because % would keep a negative sign: with 5 entries, 0
  // goes to 4.
  selected_index = n == 0 ? 0 : (selected_index + n - 1) % n;
  roster::sound_play("snd_hud_move");
}

// On page index 2, slot 1 is list index 9; a list of 9 entries ends at 8, so the slot is empty and
// gives -1.
int CapsuleListView::slotEntry(int slot) const {
  if (slot < 0 || slot >= kPerPage) return -1;
  const int index = currentPage() * kPerPage + slot;
  return index < listLength() ? index : -1;
}

bool CapsuleListView::inZone(const Rect& r) {
  const double x = shell::getXMouse(), y = shell::getYMouse();
  return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

bool CapsuleListView::inBack() {
  const double x = shell::getXMouse(), y = shell::getYMouse();
  return kBack.left <= x && x < kBack.right && kBack.top <= y && y < kBack.bottom;
}

int CapsuleListView::slotUnderPointer() const {
  // Slots without an entry are passed over, so a short last page cannot be pressed or hovered
  // below its end.
  for (int slot = 0; slot < kPerPage; ++slot)
    if (slotEntry(slot) >= 0 && inZone(kSlots[slot])) return slot;
  return -1;
}

void CapsuleListView::drawFrame(const std::string& title) const {
  drawShopFrame(title);
}

void CapsuleListView::drawSlot(int slot, const shell::CapsuleRecord& capsule) const {
  const Rect& r = kSlots[slot];
  const bool selected = slot == selectedOnPage();
  // Selection outranks hover, so a selected slot under the pointer stays white.
  const uint32_t tint = selected ? platform::c_white : slot == hovered_slot ? kHoverTint : kIdleTint;
  platform::drawSpriteStretchedExt(platform::spriteIndex("hud_big_selection_bar"), selected ? 0 : 1, r.left, r.top,
                                   r.right - r.left, r.bottom - r.top, tint, 1);
  platform::drawSpriteExt(platform::spriteIndex("spr_hud_capsule"), capsule.type, kIconX, centreY(r), kIconScale,
                          kIconScale, 0, platform::c_white, iconAlpha(capsule));
  // Half the scaled glyph height is taken off to centre the name on the slot.
  shell::dibujarTextoMinimalista(capsule.name, kNameX,
                                 centreY(r) - shell::menu_art::kMinimalGlyphHeight * kNameScale / 2, kNameSpacing,
                                 kNameScale);
  drawSlotValue(capsule, r);
}

void CapsuleListView::drawArrows() const {
  const int arrow = platform::spriteIndex("spr_hud_arrow");
  const int page = currentPage(), pages = totalPages();
  if (page > 0)
    platform::drawSpriteExt(arrow, 0, centreX(kPrevArrow), centreY(kPrevArrow), kArrowScale, kArrowScale, kArrowUp,
                            platform::c_white, 1);
  // With 9 entries, page index 1 shows the arrow since 8 < 9, and page index 2 does not since 12
  // is past the end.
  if ((page + 1) * kPerPage < listLength())
    platform::drawSpriteExt(arrow, 0, centreX(kNextArrow), centreY(kNextArrow), kArrowScale, kArrowScale,
                            kArrowUp + 180, platform::c_white, 1);
  if (pages > 1)
    shell::menu_art::drawNeutralCentred(std::to_string(page + 1) + "/" + std::to_string(pages), centreX(kPrevArrow),
                                        (kPrevArrow.bottom + kNextArrow.top) / 2, kPageSpacing, kPageScale);
}

void CapsuleListView::drawList() const {
  // An empty slot yields index -1, for which entry returns nullptr, so nothing is drawn there.
  for (int slot = 0; slot < kPerPage; ++slot)
    if (const shell::CapsuleRecord* capsule = entry(slotEntry(slot))) drawSlot(slot, *capsule);
  drawArrows();
}

}  // namespace collection
