/*
 * Shows a list of names through an eight-row window, with buttons for leaving and for opening a
 * web link. Keys and taps change the whole-number target; onStep then eases the drawn offset
 * toward it, and onDrawGui turns that offset into rows through rowEntry and rowY. The buttons are
 * placed from the same constants that the taps are tested against, so moving one moves the other.
 */
#include "collection/credits_view.h"

#include <algorithm>
#include <cmath>

#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/weblink.h"
#include "roster/sound.h"
#include "shell/pointer.h"
#include "shell/menu_art.h"
#include "shell/rooms.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"

namespace collection {
namespace {

constexpr int kTitleKey = 37;
constexpr double kEase = 0.2;  // a fifth of the remaining way each frame
constexpr double kRowSpacing = 10, kRowScale = 6;
constexpr double kBackScale = 7, kArrowScale = 7, kIconScale = 5;

// The minimal font draws letters and digits only, so the names keep to those and spaces.
const std::vector<std::string>& creatorNames() {
  static const std::vector<std::string> names = {
      "Ismael Cardenas",   "Lucia Navarro",    "Tomas Oyarzun",     "Renata Salcedo",   "Bruno Caceres",
      "Valentina Rojas",   "Matias Ferrada",   "Camila Urrutia",    "Diego Sepulveda",  "Antonia Vidal",
      "Joaquin Espinoza",  "Florencia Araya",  "Nicolas Bustos",    "Josefa Paredes",   "Sebastian Molina",
      "Martina Quiroga",   "Felipe Contreras", "Isidora Fuentes",   "Agustin Lagos",    "Emilia Saavedra",
      "Vicente Riquelme",  "Catalina Poblete", "Benjamin Toledo",   "Fernanda Aguirre", "Maximiliano Soto",
      "Javiera Villalobos", "Cristobal Henriquez", "Amanda Zuniga",  "Estudio Nube Roja",
  };
  return names;
}

bool inside(const CreditsView::Rect& r) { return shell::verifyMouseClick(r.left, r.top, r.right, r.bottom); }

// Takes a centre and a full side: the up arrow's 120 around (1081.5, 220) covers x 1021.5 to
// 1141.5 and y 160 to 280.
bool insideBox(double cx, double cy, double size) {
  return shell::verifyMouseClick(cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2);
}

}  // namespace

void CreditsView::onCreate() {
  creators = creatorNames();
  credits_offset_target = 0;
  credits_offset = 0;
}

int CreditsView::rowEntry(int row) const {
  // Rounding switches the names mid-scroll: easing from 0 to 1 gives 0.2, 0.36, 0.488 and 0.59, so
  // row 0 changes from entry 0 to entry 1 on the fourth step.
  const int entry = row + static_cast<int>(std::lround(credits_offset));
  return entry >= 0 && entry < static_cast<int>(creators.size()) ? entry : -1;
}

// Rows rest at 280, 355 and so on once the offset meets its target; while it trails by 0.8 they
// sit 60 units lower.
double CreditsView::rowY(int row) const { return kRowTop + kRowStep * (row - (credits_offset - credits_offset_target)); }

void CreditsView::moverCreditosArriba() {
  // With 29 names the wrap from 0 lands on 21, the last full window; max holds a list shorter than
  // eight at 0, where lastWindow() is negative.
  credits_offset_target = credits_offset_target > 0 ? credits_offset_target - 1 : std::max(0, lastWindow());
  roster::sound_play("snd_hud_move");
}

void CreditsView::moverCreditosAbajo() {
  const int last_index = static_cast<int>(creators.size()) - 1;
  // Advances only while another entry waits below the window: from 20, 20 + 8 = 28 is the last
  // index and the target becomes 21; from 21 it returns to 0.
  if (credits_offset_target + kRows <= last_index) {
    ++credits_offset_target;
  } else {
    credits_offset_target = 0;
  }
  roster::sound_play("snd_hud_move");
}

void CreditsView::onStep() {
  const platform::Input& in = platform::engine().input();
  if (in.keyPressed(platform::vk::up)) moverCreditosArriba();
  if (in.keyPressed(platform::vk::down)) moverCreditosAbajo();
  credits_offset += (credits_offset_target - credits_offset) * kEase;

  if (shell::pointerLeftPressed()) {
    // Returning here keeps the Escape test below from closing a second time in the same step.
    if (inside(kBack)) return close();
    if (insideBox(kArrowX, kArrowUpY, kArrowZone)) {
      moverCreditosArriba();
    } else if (insideBox(kArrowX, kArrowDownY, kArrowZone)) {
      moverCreditosAbajo();
    } else if (inside(kLink)) {
      platform::openCreditsLink();
    }
  }
  if (in.keyHeld(platform::vk::escape)) close();
}

void CreditsView::close() {
  platform::engine().gotoRoom(shell::rooms::kMainMenu);
  roster::sound_play("snd_hud_close");
}

void CreditsView::onDrawGui() {
  shell::menu_art::drawBackdrop(0.6);
  shell::dibuarTextoMenuSimple(shell::get_text(kTitleKey), 40, 50, 10, 7);
  platform::drawSpriteStretched(platform::spriteIndex("spr_board_hud"), 0, 40, 200, 1850 - 40, 936 - 200);

  const int cancel = platform::spriteIndex("spr_button_cancel");
  const double back_size = platform::spriteWidth(cancel) * kBackScale;
  platform::drawSpriteExt(cancel, 0, (kBack.left + kBack.right - back_size) / 2,
                          (kBack.top + kBack.bottom - back_size) / 2, kBackScale, kBackScale, 0, platform::c_white, 1);
  const int youtube = platform::spriteIndex("Youtube");
  const double icon_size = platform::spriteWidth(youtube) * kIconScale;
  platform::drawSpriteExt(youtube, 0, (kLink.left + kLink.right - icon_size) / 2, (kLink.top + kLink.bottom - icon_size) / 2,
                          kIconScale, kIconScale, 0, platform::c_white, 1);
  platform::drawSpriteExt(platform::spriteIndex("Discord"), 0, kLink.left - icon_size - 20,
                          (kLink.top + kLink.bottom - icon_size) / 2, kIconScale, kIconScale, 0, platform::c_white, 1);

  // The arrow sprite points right; counter-clockwise turns make it point up and down. Each fills
  // no more than its zone, and stops short of the first row's letters and of the last row's.
  const int arrow = platform::spriteIndex("spr_hud_arrow");
  // The larger side is used because a quarter turn swaps the sprite's width and height.
  const double arrow_size = std::max(platform::spriteWidth(arrow), platform::spriteHeight(arrow));
  const double rows_bottom = kRowTop + kRowStep * (kRows - 1) +
                             platform::spriteHeight(platform::spriteIndex("spr_minimal_font")) * kRowScale;
  // The zone and the gap above the rows both allow 120. The lower gap is the tighter limit only
  // for font glyphs 15 pixels or taller, since the last row starts at 805 and is drawn at scale 6.
  const double room = std::min({kArrowZone, 2 * (kRowTop - kArrowUpY), 2 * (kArrowDownY - rows_bottom)});
  const double arrow_scale = arrow_size > 0 ? std::min(kArrowScale, room / arrow_size) : kArrowScale;
  platform::drawSpriteExt(arrow, 0, kArrowX, kArrowUpY, arrow_scale, arrow_scale, 90, platform::c_white, 1);
  platform::drawSpriteExt(arrow, 0, kArrowX, kArrowDownY, arrow_scale, arrow_scale, 270, platform::c_white, 1);

  for (int row = 0; row < kRows; ++row) {
    const int entry = rowEntry(row);
    if (entry >= 0) shell::dibujarTextoMinimalista(creators[entry], kRowX, rowY(row), kRowSpacing, kRowScale);
  }
}

}  // namespace collection
