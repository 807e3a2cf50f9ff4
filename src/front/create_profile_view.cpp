/*
 * Runs the screen where a new profile gets its name and portrait. Each step goes to one mode: the
 * name editor, the portrait grid or the plain page, whose presses open either of the other two or
 * create the profile. While the name is edited the text lives in the engine's keyboard string and
 * returns to `user_name` when editing ends, so drawing must pick the matching source. Creating
 * fills the global profile first, then shuts off input and leaves the room change to the saving
 * window's callback.
 */
#include "front/create_profile_view.h"

#include <algorithm>
#include <cmath>

#include "front/avatar_grid.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/overlay_common.h"
#include "shell/overlays.h"
#include "shell/pointer.h"
#include "shell/profile.h"
#include "shell/rooms.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"
#include "shell/utf8.h"

namespace front {

using namespace shell;
namespace {

// The steps exceed the slot size by 10 pixels both ways (147 - 137 and 195 - 185), so neighbouring
// slots never share a point.
constexpr double kSlotLeft = 265, kSlotTop = 192, kSlotWidth = 137, kSlotHeight = 185;
constexpr double kSlotStepX = 147, kSlotStepY = 195;
// Spacing is multiplied by the scale when text is drawn, so it is 72 / 4.8 = 15 here. The text
// cursor relies on the resulting 72 pixels a character.
constexpr double kNameScale = 4.8, kNameSpacing = CreateProfileView::kNameAdvance / kNameScale;
constexpr double kPreviewScale = 5;
constexpr double kCursorWidth = 8, kCursorBlinkMs = 400;
constexpr double kLabelSpacing = 9, kLabelScale = 3.2;
constexpr double kHeaderTop = 50;  // below the pointer line

platform::Input& input() { return platform::engine().input(); }

bool inside(const CreateProfileView::Rect& r) { return verifyMouseClick(r.left, r.top, r.right, r.bottom); }

}  // namespace

// Slots fill row by row: slot 7 is column 2 of row 1, so its left is 265 + 2 × 147 = 559 and its
// top 192 + 195 = 387.
CreateProfileView::Rect CreateProfileView::slot(int i) {
  const int c = i % kColumns, r = i / kColumns;
  const double left = kSlotLeft + kSlotStepX * c, top = kSlotTop + kSlotStepY * r;
  return {left, top, left + kSlotWidth, top + kSlotHeight};
}

int CreateProfileView::avatarCount() const { return profileAvatarFrameCount(); }

// Rounds up so that a part-filled page counts: 15 portraits give 29 / 15 = 1 page, 16 give 30 / 15
// = 2, and none give 0.
int CreateProfileView::pageCount() const { return (avatarCount() + kPerPage - 1) / kPerPage; }

void CreateProfileView::onStep() {
  if (!input_active) return;
  // Editing is handled before the pointer test because it has to watch the keys on steps without a
  // press too.
  if (editing_name) return stepEditing();
  if (!pointerLeftPressed()) return;
  // An open grid takes every press, so the name box and the create button beneath it cannot react.
  if (show_avatar_grid) return stepGrid();
  if (inside(kPreview)) {
    show_avatar_grid = true;
  } else if (inside(kNameArea)) {
    editing_name = true;
    // Editing starts from the current name. Since endEditing() copies this string back, text left
    // in it from earlier would otherwise replace the name.
    input().keyboard_string = user_name;
    input().openTextKeyboard();
  } else if (show_confirmation_button && inside(kCreateButton)) {
    create();
  }
}

void CreateProfileView::stepEditing() {
  platform::Input& in = input();
  if (in.keyHeld(kHideKeyboardKey)) in.closeTextKeyboard();
  // The limit is counted in characters, not bytes, so an accented letter uses one of the 12. The
  // cut comes before the end test below, so endEditing() never stores a longer name.
  if (utf8Length(in.keyboard_string) > static_cast<size_t>(max_name_length))
    in.keyboard_string = utf8Prefix(in.keyboard_string, static_cast<size_t>(max_name_length));
  // The area that keeps editing differs from the one that starts it: a press at y = 360 is inside
  // kNameBox and keeps editing, but lies below kNameArea and would not begin it. The press that
  // ends editing does nothing else.
  if (in.keyPressed(platform::vk::enter) || (pointerLeftPressed() && !inside(kNameBox))) endEditing();
}

// Takes the text as it stands, even when empty; the minimum length is checked only in create().
void CreateProfileView::endEditing() {
  user_name = input().keyboard_string;
  editing_name = false;
  input().closeTextKeyboard();
}

void CreateProfileView::stepGrid() {
  for (int i = 0; i < kPerPage; ++i) {
    const Rect r = slot(i);
    if (!inside(r)) continue;
    // Page 1, slot 3 is frame 1 × 15 + 3 = 18.
    const int frame = avatar_page * kPerPage + i;
    // A locked or missing portrait does nothing: the grid stays open until a choice is made.
    if (frame < avatarCount() && isProfileAvatarUnlocked(frame)) {
      avatar_index = frame;
      show_avatar_grid = false;
      roster::sound_play("snd_hud_move");
    }
    // No other slot can hold the same point, so the search ends; the page areas lie clear of the
    // slots.
    break;
  }
  if (inside(kPrevPage)) {
    if (avatar_page > 0) {
      --avatar_page;
      roster::sound_play("snd_hud_move");
    }
  } else if (inside(kNextPage)) {
    // On the last of two pages this is 1 + 1 < 2, which fails, so the page stays put and no sound
    // plays.
    if (avatar_page + 1 < pageCount()) {
      ++avatar_page;
      roster::sound_play("snd_hud_move");
    }
  }
}

// With a name under two characters the press is ignored and the screen stays open for editing.
void CreateProfileView::create() {
  if (utf8Length(user_name) < static_cast<size_t>(kMinNameLength)) return;
  global().profile = createProfile(user_name, avatar_index);
  roster::sound_play("snd_hud_acept");
  show_confirmation_button = false;
  // From here onStep() returns at once, so a second press cannot create another profile while the
  // window is up.
  input_active = false;
  showSaveProfileView([] { platform::engine().gotoRoom(rooms::kMainMenu); }, 2, "Creando perfil..",
                      "Perfil creado con exito!");
}

// Leaving in the middle of an edit would otherwise keep the on-screen keyboard open in the next
// room.
void CreateProfileView::onDestroy() {
  if (editing_name) input().closeTextKeyboard();
}

void CreateProfileView::drawGrid() const {
  overlay::dimScreen(0.7);
  const int sprite = platform::spriteIndex("spr_profile_card_list");
  const double w = platform::spriteWidth(sprite), h = platform::spriteHeight(sprite);
  // The smaller ratio keeps the portrait's proportions and fits it both ways, with a tenth left as
  // margin. A 40 x 40 sprite would get 0.9 × 137 / 40, about 3.08.
  const double scale = 0.9 * std::min(kSlotWidth / w, kSlotHeight / h);
  const Rect first = slot(0), last = slot(kPerPage - 1);
  menu_art::drawPanel(first.left - 24, first.top - 24, last.right + 24, last.bottom + 24, 0.9, menu_art::kSlate);
  for (int i = 0; i < kPerPage; ++i) {
    const int frame = avatar_page * kPerPage + i;
    // Frames are consecutive, so the first missing one ends a part-filled last page.
    if (frame >= avatarCount()) break;
    const Rect r = slot(i);
    drawAvatarPortrait(frame, r.left + (kSlotWidth - w * scale) / 2, r.top + (kSlotHeight - h * scale) / 2, scale);
  }
  const int pages = pageCount();
  if (pages > 1) {
    // The arrows appear under the same conditions on which stepGrid() turns the page.
    if (avatar_page > 0) drawPageArrow(kPrevPage.left, kPrevPage.top, kPrevPage.right, kPrevPage.bottom, false);
    if (avatar_page + 1 < pages) drawPageArrow(kNextPage.left, kNextPage.top, kNextPage.right, kNextPage.bottom, true);
    const std::string label = "Pagina " + std::to_string(avatar_page + 1) + "/" + std::to_string(pages);
    menu_art::drawNeutralCentred(label, (first.left + last.right) / 2, last.bottom + 80, 20, 2);
  }
}

void CreateProfileView::onDrawGui() {
  menu_art::drawBackdrop(0.65);
  menu_art::drawHeader(get_text(kTitleKey), kHeaderTop);
  dibujarTextoMinimalista("Elije tu nombre", kNameBox.left, kNameBox.top - 66, kLabelSpacing, kLabelScale);
  dibujarTextoMinimalista("Elije tu avatar", kPreview.left - 520, (kPreview.top + kPreview.bottom) / 2 - 22,
                          kLabelSpacing, kLabelScale);

  const int avatars = platform::spriteIndex("spr_profile_card_list");
  const double pw = platform::spriteWidth(avatars) * kPreviewScale, ph = platform::spriteHeight(avatars) * kPreviewScale;
  const double px = (kPreview.left + kPreview.right - pw) / 2, py = (kPreview.top + kPreview.bottom - ph) / 2;
  menu_art::drawPanel(px - 16, py - 16, px + pw + 16, py + ph + 16, 0.5);
  platform::drawSpriteExt(avatars, avatar_index, px, py, kPreviewScale, kPreviewScale, 0, platform::c_white, 1);

  platform::drawRectangleColour(kNameBox.left, kNameBox.top, kNameBox.right, kNameBox.bottom, platform::c_black, 1,
                                false);
  // During an edit `user_name` still holds the old name, so the live text comes from the keyboard
  // string.
  const std::string& name = editing_name ? input().keyboard_string : user_name;
  const double name_top = (kNameBox.top + kNameBox.bottom) / 2 - menu_art::kMinimalGlyphHeight * kNameScale / 2;
  dibujarTextoMinimalista(name, kNameBox.left, name_top, kNameSpacing, kNameScale);
  if (editing_name) {
    const double ms = platform::engine().currentTimeMs();
    // The cursor shows in even 400 ms periods and hides in odd ones: visible from 0 to 399 ms,
    // hidden from 400 to 799.
    if (static_cast<long long>(std::floor(ms / kCursorBlinkMs)) % 2 == 0) {
      // After four characters the cursor stands at 360 + 4 × 72 + 4 = 652.
      const double cx = kNameBox.left + static_cast<double>(utf8Length(name)) * CreateProfileView::kNameAdvance + 4;
      platform::drawRectangleColour(cx, kNameBox.top + 8, cx + kCursorWidth, kNameBox.bottom - 8, platform::c_white, 1,
                                    false);
    }
  }
  if (show_confirmation_button)
    menu_art::drawButton(kCreateButton.left, kCreateButton.top, kCreateButton.right, kCreateButton.bottom, true,
                         get_text(kCreateKey), 2.4);
  // Drawn after the page so that its dimming covers everything below it; the pointer line comes
  // last and stays on top.
  if (show_avatar_grid) drawGrid();
  drawMousePositionGUI();
}

}  // namespace front
