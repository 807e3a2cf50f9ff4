/*
 * Asks for a language unless one is already stored, then goes on to the title screen. A press on a
 * bar only marks it; a press on Ok saves and loads the marked language and leaves. One index
 * serves the bars, the labels and the codes, so the three arrays must keep the same order.
 */
#include "front/language_selector_view.h"

#include "platform/draw.h"
#include "platform/engine.h"
#include "shell/menu_art.h"
#include "shell/pointer.h"
#include "shell/rooms.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"
#include "shell/utf8.h"

namespace front {

using namespace shell;
namespace {

constexpr double kLabelSpacing = 20, kLabelScale = 2.4;  // 48 px a letter
constexpr double kGlyphHeight = 36;                       // spr_font at scale 1

// Centres by letter count at 48 pixels each: the 7 letters of "English" make 336, so the text
// starts 168 left of `cx`.
void drawCentredLabel(const std::string& text, double cx, double cy) {
  const double width = static_cast<double>(utf8Length(text)) * kLabelSpacing * kLabelScale;
  dibujarTextoNeutro(text, cx - width / 2, cy - kGlyphHeight * kLabelScale / 2, kLabelSpacing, kLabelScale);
}

}  // namespace

void LanguageSelectorView::onCreate() {
  if (checkLangInIni()) {
    leaving = skipped = true;
    platform::engine().gotoRoom(rooms::kTitle);
  }
}

void LanguageSelectorView::onStep() {
  if (leaving || !pointerLeftPressed()) return;
  for (int i = 0; i < static_cast<int>(kBars.size()); ++i) {
    const Rect& r = kBars[i];
    if (verifyMouseClick(r.left, r.top, r.right, r.bottom)) {
      selected = i;
      return;
    }
  }
  if (verifyMouseClick(kOk.left, kOk.top, kOk.right, kOk.bottom)) {
    saveLanguage(kCodes[selected]);
    // The table has to be loaded before the room changes, because the title screen fetches its
    // texts as it is created.
    init_langs_list(kCodes[selected]);
    leaving = true;
    platform::engine().gotoRoom(rooms::kTitle);
  }
}

void LanguageSelectorView::onDrawGui() {
  if (skipped) return;
  menu_art::drawBackdrop(0.55);
  const int bar = platform::spriteIndex("hud_big_selection_bar");
  for (int i = 0; i < static_cast<int>(kBars.size()); ++i) {
    const Rect& r = kBars[i];
    platform::drawSpriteStretched(bar, i == selected ? 0 : 1, r.left, r.top, r.right - r.left, r.bottom - r.top);
    drawCentredLabel(kLabels[i], (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  menu_art::drawButton(kOk.left, kOk.top, kOk.right, kOk.bottom, true, "Ok", 2.4);
  // Where the pointer is, for lining up touch screens.
  dibujarTextoNeutro(pointerPositionText(), 15, 15, 24, 1);
}

}  // namespace front
