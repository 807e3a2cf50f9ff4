/*
 * Shows the stored profile and lets the player change its portrait. Presses go to the grid while
 * it is open, and otherwise to the back button or the avatar. A choice is written to the global
 * profile straight away, so there is no step that undoes it; going back opens the saving window,
 * whose callback returns to the main menu.
 */
#include "front/profile_view.h"

#include <string>

#include "collection/capsules.h"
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

namespace front {

using namespace shell;
namespace {

// Five columns and four rows: the last column starts at 660 + 4 × 150 = 1260 and the last row at
// 315 + 3 × 150 = 765.
constexpr double kGridLeft = 660, kGridTop = 315, kGridStep = 150;
constexpr double kBackScale = 6;  // spr_button_cancel is 16 x 16
constexpr double kStatSpacing = 20, kStatScale = 2;
constexpr double kPanelRight = 1640;

bool inside(const ProfileView::Rect& r) { return verifyMouseClick(r.left, r.top, r.right, r.bottom); }

int avatarSprite() { return platform::spriteIndex("spr_profile_card_list"); }

}  // namespace

// Both the press test and the drawing use this rectangle, so they cannot drift apart. Item 13 is
// column 3 of row 2: left 660 + 450 = 1110, top 315 + 300 = 615.
ProfileView::Rect ProfileView::portrait(int i) {
  const int sprite = avatarSprite();
  const double left = kGridLeft + kGridStep * (i % kColumns), top = kGridTop + kGridStep * (i / kColumns);
  return {left, top, left + kPortraitScale * platform::spriteWidth(sprite),
          top + kPortraitScale * platform::spriteHeight(sprite)};
}

int ProfileView::avatarCount() const { return profileAvatarFrameCount(); }

void ProfileView::onCreate() {
  const int64_t chosen = global().profile.avatar;
  // The range is checked on the 64-bit value, before the cast could cut a huge number down to one
  // that looks valid. A bad value shows frame 0 but leaves the stored profile as it is until a
  // portrait is picked.
  avatar = chosen >= 0 && chosen < avatarCount() ? static_cast<int>(chosen) : 0;
}

void ProfileView::onStep() {
  if (!input_active) return;
  const platform::Input& in = platform::engine().input();
  if (show_avatar_grid) {
    // The keys turn pages only while the grid is open. A press in the same step is then matched
    // against the page just turned to.
    if (in.keyPressed(platform::vk::left)) {
      if (hasPreviousPage()) --avatar_page;
    } else if (in.keyPressed(platform::vk::right)) {
      if (hasNextPage()) ++avatar_page;
    }
  }
  if (!pointerLeftPressed()) return;
  if (show_avatar_grid) return stepGrid();
  if (inside(kBack)) return goBack();
  if (inside(kAvatarArea)) show_avatar_grid = true;
}

void ProfileView::stepGrid() {
  for (int i = 0; i < kPerPage; ++i) {
    const int frame = avatar_page * kPerPage + i;
    if (frame >= avatarCount()) break;
    if (inside(portrait(i)) && isProfileAvatarUnlocked(frame)) {
      avatar = frame;
      // Both copies are set: `avatar` is what this page draws, and the global profile is what the
      // rest of the game reads.
      global().profile.avatar = frame;
      show_avatar_grid = false;
      roster::sound_play("snd_hud_move");
    }
  }
  // A press anywhere else, a locked portrait included, closes the grid with no change.
  if (inside(kPrevPage) && hasPreviousPage()) {
    // Page turns are tested before the whole-screen case, which would close the grid. On the first
    // page a press in the left area falls through to that case and does close it.
    --avatar_page;
  } else if (inside(kNextPage) && hasNextPage()) {
    ++avatar_page;
  } else if (verifyMouseClick(0, 0, platform::guiWidth(), platform::guiHeight())) {
    show_avatar_grid = false;
  }
}

void ProfileView::goBack() {
  // Input goes off before the window opens, so a second press on the back button cannot start
  // another save.
  input_active = false;
  showSaveProfileView(
      [] {
        // The callback captures nothing, so it does not depend on this page still existing when it
        // runs.
        platform::engine().gotoRoom(rooms::kMainMenu);
        roster::sound_play("snd_hud_close");
      },
      2, "Actualizando perfil..", "Perfil actualizado con exito!");
}

void ProfileView::drawDetails() const {
  const Globals& g = global();
  const Profile& p = g.profile;
  const double left = 380;
  dibujarTextoMinimalista(p.name, left, 170, 9, 5);
  dibujarTextoNeutro("Ranking " + std::to_string(p.ranking), left, 300, kStatSpacing, kStatScale);
  dibujarTextoNeutro(std::to_string(p.wins) + " victorias.", left, 390, kStatSpacing, kStatScale);
  dibujarTextoNeutro(std::to_string(p.losses) + " derrotas.", left, 480, kStatSpacing, kStatScale);
  dibujarTextoNeutro("Logros", left, 570, kStatSpacing, kStatScale);
  // The roster's last record is left out of both numbers.
  const size_t unlocked = collection::getUnlockedFighters().size();
  // The size is unsigned, so taking 1 from an empty roster would wrap to a huge number; the test
  // gives 0 instead. A roster of 31 records shows a total of 30.
  const size_t total = g.character.empty() ? 0 : g.character.size() - 1;
  dibujarTextoNeutro("Luchadores conseguidos " + std::to_string(unlocked) + "/" + std::to_string(total), left, 660,
                     kStatSpacing, kStatScale);
}

void ProfileView::drawGrid() const {
  overlay::dimScreen(0.5);
  // The panel is sized from the first and last places of a full page, so it keeps its size when
  // the page holds fewer portraits.
  const Rect first = portrait(0), last = portrait(kPerPage - 1);
  menu_art::drawPanel(first.left - 24, first.top - 24, last.right + 24, last.bottom + 24, 0.9, menu_art::kSlate);
  for (int i = 0; i < kPerPage; ++i) {
    const int frame = avatar_page * kPerPage + i;
    // Frames run on without gaps, so the first one past the end finishes the page.
    if (frame >= avatarCount()) break;
    const Rect r = portrait(i);
    drawAvatarPortrait(frame, r.left, r.top, kPortraitScale);
  }
  // The arrows and the page turns share these two tests. With 40 portraits the second page has no
  // next one, since 2 × 20 < 40 fails.
  if (hasPreviousPage()) drawPageArrow(kPrevPage.left, kPrevPage.top, kPrevPage.right, kPrevPage.bottom, false);
  if (hasNextPage()) drawPageArrow(kNextPage.left, kNextPage.top, kNextPage.right, kNextPage.bottom, true);
}

void ProfileView::onDrawGui() {
  menu_art::drawBackdrop(0.6);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, kBackScale, kBackScale, 0,
                          platform::c_white, 1);
  dibuarTextoMenuSimple("Perfil", 140, 30, 11, 5);
  menu_art::drawPanel(0, 129, kPanelRight, 780, 0.5);
  const int sprite = avatarSprite();
  // The scaled size is needed to centre the portrait on the middle of the press area, x = 148 and
  // y = 279, whatever the sprite measures.
  const double aw = platform::spriteWidth(sprite) * kAvatarScale, ah = platform::spriteHeight(sprite) * kAvatarScale;
  platform::drawSpriteExt(sprite, avatar, (kAvatarArea.left + kAvatarArea.right - aw) / 2,
                          (kAvatarArea.top + kAvatarArea.bottom - ah) / 2, kAvatarScale, kAvatarScale, 0,
                          platform::c_white, 1);
  drawDetails();
  // The grid dims what is already drawn, so it has to follow the details; the pointer line is
  // drawn over both.
  if (show_avatar_grid) drawGrid();
  drawMousePositionGUI();
}

}  // namespace front
