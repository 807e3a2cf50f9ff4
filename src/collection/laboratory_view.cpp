/*
 * Runs a four-entry carousel and opens the screen behind the current entry. actual_index is the
 * selection, used at once by activate and the detail line, while menu_offset eases after it and
 * positions the entries. A tap on an arrow moves the selection and a tap on the band activates it.
 * Two entries create overlays in this room instead of leaving it, and onStep ignores taps for as
 * long as either overlay exists.
 */
#include "collection/laboratory_view.h"

#include <cmath>
#include <string>

#include "collection/laboratory_rooms.h"
#include "collection/logros_view.h"
#include "collection/secret_code_view.h"
#include "platform/curves.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/pointer.h"
#include "shell/rooms.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"

namespace collection {
namespace {

constexpr double kTitleX = 140, kTitleY = 20, kMenuSpacing = 10, kTitleScale = 7;
constexpr double kEntryScaleCurrent = 8, kEntryScale = 6.4, kEntryReach = 2;
constexpr double kIconX = 170, kIconScale = 3;
constexpr int kIconFrame = 3;
constexpr double kGoldSpacing = 20, kGoldScale = 2.5, kGoldRight = 40, kGoldTop = 30, kCoinScale = 3;
constexpr double kDetailBoxTop = 812, kDetailLeft = 110, kDetailTop = 890, kDetailWrap = 1500, kDetailLineGap = 40;
constexpr double kArrowX = 1722, kArrowScale = 8, kArrowAlpha = 0.8, kArrowBob = 20;
constexpr double kArrowUpY = 342, kArrowDownY = 685;
constexpr double kArrowUp = 90;  // the arrow art points right
constexpr double kBackScale = 6;

bool inside(const LaboratoryView::Rect& r) { return shell::verifyMouseTap(r.left, r.top, r.right, r.bottom); }

}  // namespace

std::string LaboratoryView::achievementsDetail() {
  // An unset language counts as ESP, and any code other than ENG or PRT gets the last text too.
  const std::string lang = shell::global().LANG.value_or("ESP");
  if (lang == "ENG") return "Check the achievements you have earned";
  if (lang == "PRT") return "Veja as conquistas que voce ja conseguiu";
  return "Revisa los logros que has conseguido";
}

void LaboratoryView::onCreate() {
  // Position ties these arrays together: entry i pairs with detail i and with case i in
  // activate(). The texts are fetched once here, so they keep the language in force when the view
  // was created.
  menu = {"Logros", shell::get_text(51), shell::get_text(38), shell::get_text(52)};
  menu_details = {achievementsDetail(), shell::get_text(54), shell::get_text(55), shell::get_text(56)};
  actual_index = 0;
  menu_offset = menu_offset_target = actual_index;
}

bool LaboratoryView::overlayOpen() const { return world().any<LogrosView>() || world().any<SecretCodeView>(); }

void LaboratoryView::moverMenuArriba() {
  // Wraps from 0 to 3. The offset then eases the whole way, so the carousel passes through entries
  // 1 and 2 instead of jumping.
  actual_index = actual_index == 0 ? kEntries - 1 : actual_index - 1;
  roster::sound_play("snd_hud_move");
  menu_offset_target = actual_index;
}

void LaboratoryView::moverMenuAbajo() {
  actual_index = actual_index == kEntries - 1 ? 0 : actual_index + 1;
  roster::sound_play("snd_hud_move");
  menu_offset_target = actual_index;
}

void LaboratoryView::activate() {
  switch (actual_index) {
    case 0:
      world().createDepth<LogrosView>(0, 0, LogrosView::kDepth);
      roster::sound_play("snd_hud_acept");
      break;
    case 2: platform::engine().gotoRoom(kEnciclopedyRoom); break;
    case 3:
      world().createDepth<SecretCodeView>(0, 0, SecretCodeView::kDepth);
      roster::sound_play("snd_hud_acept");
      break;
    default: break;  // fusion has no screen behind it
  }
}

void LaboratoryView::onStep() {
  // The bob advances before the overlay test, so the arrow curve keeps running while an overlay is
  // open; taps and the scroll easing stop. At 1/30 a step it repeats about every 30 steps.
  arrow_phase += kArrowSpeed;
  if (arrow_phase > 1) arrow_phase = 0;
  arrow_curve = platform::curves().sample(0, "curva1", arrow_phase);
  if (overlayOpen()) return;

  if (shell::pointerLeftPressed()) {
    // Nothing below can match the same tap: this area ends at y 117 and the other zones begin at
    // 220 or further down.
    if (inside(kBack)) {
      platform::engine().gotoRoom(shell::rooms::kMainMenu);
      roster::sound_play("snd_hud_close");
    }
    // The arrows lie over the band and win over it.
    if (inside(kUpZone)) {
      moverMenuArriba();
    } else if (inside(kDownZone)) {
      moverMenuAbajo();
    } else if (inside(kBand)) {
      activate();
    }
  }
  menu_offset += (menu_offset_target - menu_offset) * kScrollEase;
}

void LaboratoryView::drawEntries() const {
  // The large entry follows the rounded scroll, not actual_index: moving from 0 to 1, the sizes
  // swap when the offset passes 0.5.
  const int current = static_cast<int>(std::lround(menu_offset));
  for (int i = 0; i < kEntries; ++i) {
    if (std::fabs(i - menu_offset) > kEntryReach) continue;
    // y is the entry's centre: at offset 0.6, entry 1 is at 430 + 180 * 0.4 = 502. Half the scaled
    // glyph height is then taken off because the text is placed by its top.
    const double y = kEntryBaseY + kEntryStep * (i - menu_offset);
    const double scale = i == current ? kEntryScaleCurrent : kEntryScale;
    shell::dibuarTextoMenuSimple(menu[static_cast<size_t>(i)], kEntryX, y - shell::menu_art::kMenuGlyphHeight * scale / 2,
                                 kMenuSpacing, scale);
  }
}

void LaboratoryView::drawGold() const {
  const auto& game = shell::global().gameData;
  const std::string gold = std::to_string(game ? game->gold : 0);
  // Subtracting the measured width makes the number end 40 units from the right edge, so a longer
  // one grows leftward and takes the coin with it.
  const double x = platform::guiWidth() - kGoldRight - shell::menu_art::textWidth(gold, kGoldSpacing, kGoldScale);
  shell::dibujarTextoNeutro(gold, x, kGoldTop, kGoldSpacing, kGoldScale);
  const double glyph = shell::menu_art::kNeutralGlyphHeight * kGoldScale;
  platform::drawSpriteExt(platform::spriteIndex("spr_item_gold"), 0, x - 50, kGoldTop + glyph / 2, kCoinScale,
                          kCoinScale, 0, platform::c_white, 1);
}

void LaboratoryView::drawArrows() const {
  const int arrow = platform::spriteIndex("spr_hud_arrow");
  // Opposite signs make the arrows approach and part: a curve value of 1 puts them at 362 and 665.
  platform::drawSpriteExt(arrow, 0, kArrowX, kArrowUpY + kArrowBob * arrow_curve, kArrowScale, kArrowScale, kArrowUp,
                          platform::c_white, kArrowAlpha);
  platform::drawSpriteExt(arrow, 0, kArrowX, kArrowDownY - kArrowBob * arrow_curve, kArrowScale, kArrowScale,
                          kArrowUp + 180, platform::c_white, kArrowAlpha);
}

void LaboratoryView::onDrawGui() {
  shell::menu_art::drawBackdrop(0.72);
  platform::drawSpriteExt(platform::spriteIndex("spr_icon_menu"), kIconFrame, kIconX, kEntryBaseY, kIconScale,
                          kIconScale, 0, platform::c_white, 1);
  // Entries two places up reach the header: it is drawn over them.
  drawEntries();
  platform::drawSpriteStretched(platform::spriteIndex("spr_cloud_header"), 0, 0, 0, 1020, 150);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, kBackScale, kBackScale, 0,
                          platform::c_white, 1);
  shell::dibuarTextoMenuSimple(shell::get_text(kTitleKey), kTitleX, kTitleY, kMenuSpacing, kTitleScale);
  drawGold();

  const double w = platform::guiWidth(), h = platform::guiHeight();
  // Drawn after the entries, so the box covers those that reach below 812. Its text follows
  // actual_index and changes before the carousel has arrived.
  platform::drawSpriteStretched(platform::spriteIndex("spr_hud_text_box"), 0, 0, kDetailBoxTop, w, h - kDetailBoxTop);
  platform::drawSetColour(platform::c_white);
  platform::drawSetAlpha(1);
  platform::drawSetHalign(platform::HAlign::Left);
  platform::drawSetValign(platform::VAlign::Top);
  platform::drawSetFont(platform::fontIndex("font_map_detail"));
  platform::drawTextExt(kDetailLeft, kDetailTop, menu_details[static_cast<size_t>(actual_index)], kDetailLineGap,
                        kDetailWrap);
  drawArrows();
}

}  // namespace collection
