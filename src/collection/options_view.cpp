/*
 * Turns left clicks on fixed rectangles into changes to three members and draws those members back
 * as three rows. Creation fills them; the language and border arrows then touch only the members,
 * and confirm copies them out, so leaving by escape or the back button drops both changes. The
 * volume goes straight to the audio engine instead. The row labels are cached strings, which
 * reloadText must read again after the text table changes.
 */
#include "collection/options_view.h"

#include <algorithm>
#include <string>

#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/overlays.h"
#include "shell/pointer.h"
#include "shell/rooms.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"

namespace collection {
namespace {

constexpr int kTitleKey = 7, kLanguageKey = 27, kMusicKey = 28, kCameraKey = 134, kOkKey = 29;
// The rows must line up with the arrow rectangles in the header: row 1 spans 228 + 200 = 428 to
// 428 + 159 = 587, just as kMusicLeft does. Moving one means moving the other.
constexpr double kRowTop = 228, kRowStep = 200, kRowHeight = 159;
constexpr double kLabelX = 150, kValueX = 1430, kArrowLeftX = 1300, kArrowRightX = 1800;
constexpr double kLabelSpacing = 10, kLabelScale = 8;
constexpr double kNumberSpacing = 22, kNumberScale = 3;
constexpr double kArrowScale = 8, kButtonScale = 3, kBackScale = 6;

bool inside(const OptionsView::Rect& r) { return shell::verifyMouseClick(r.left, r.top, r.right, r.bottom); }

void move() { roster::sound_play("snd_hud_move"); }

}  // namespace

void OptionsView::reloadText() {
  title_text = shell::get_text(kTitleKey);
  language_text = shell::get_text(kLanguageKey);
  music_text = shell::get_text(kMusicKey);
  camera_text = shell::get_text(kCameraKey);
}

void OptionsView::onCreate() {
  const auto& lang = shell::global().LANG;
  // An unset language and a code that is not in the list both end at index 0, "ESP", so the index
  // is valid from the start.
  const auto found = lang ? std::find(language_list.begin(), language_list.end(), *lang) : language_list.end();
  actual_language_index = found == language_list.end() ? 0 : static_cast<int>(found - language_list.begin());
  reloadText();
  // Every opening plays at full volume again, whatever was set before.
  setVolume(100);
  // A working copy; the shared preference changes only in confirm.
  camera_border = shell::global().preferences.camera_border;
}

void OptionsView::setVolume(int volume) {
  // Clamping first keeps the gain between 0 and 1: 70 gives 0.7, and a step up from 100 stays at
  // 100.
  music_volume = std::clamp(volume, 0, 100);
  platform::engine().audio().setMasterGain(music_volume / 100.0);
}

void OptionsView::onStep() {
  // Escape comes before the pointer, so it works without a click and nothing else is handled in
  // that step.
  if (platform::engine().input().keyPressed(platform::vk::escape)) return close();
  if (!shell::pointerLeftPressed()) return;
  const int languages = static_cast<int>(language_list.size());
  if (inside(kBack)) {
    close();
  } else if (inside(kLanguageLeft)) {
    // Adding the count before the remainder keeps the index from going negative: from 0 with three
    // languages, (0 + 3 - 1) % 3 = 2, the last one.
    actual_language_index = (actual_language_index + languages - 1) % languages;
    move();
  } else if (inside(kLanguageRight)) {
    actual_language_index = (actual_language_index + 1) % languages;
    move();
  } else if (inside(kMusicLeft)) {
    setVolume(music_volume - kVolumeStep);
    move();
  } else if (inside(kMusicRight)) {
    setVolume(music_volume + kVolumeStep);
    move();
  } else if (inside(kCameraLeft)) {
    // The limit wins over a full step: from 22 the border goes to 20, not 17.
    camera_border = std::max(kBorderMin, camera_border - kBorderStep);
    move();
  } else if (inside(kCameraRight)) {
    camera_border = std::min(kBorderMax, camera_border + kBorderStep);
    move();
  } else if (inside(kOk)) {
    confirm();
  }
}

void OptionsView::close() {
  roster::sound_play("snd_hud_close");
  // Neither the language nor the border is written on the way out, while a volume set with the
  // arrows stays in force.
  platform::engine().gotoRoom(shell::rooms::kMainMenu);
}

void OptionsView::confirm() {
  roster::sound_play("snd_hud_acept");
  const std::string code = language_list[actual_language_index];
  shell::saveLanguage(code);
  // The order matters: the new language's texts are loaded before reloadText reads the labels, and
  // the border is in the preferences before the notice below saves them.
  shell::init_langs_list(code);
  shell::global().preferences.camera_border = camera_border;
  reloadText();
  // The notice writes the whole save file, the preferences with it; the screen stays open.
  shell::showSaveProfileView(nullptr, 1.5, "Guardando opciones..", "Opciones guardadas!");
}

void OptionsView::onDrawGui() {
  shell::menu_art::drawBackdrop(0.6);
  platform::drawSpriteStretched(platform::spriteIndex("spr_cloud_header"), 0, 0, 0, 900, 150);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, kBackScale, kBackScale, 0,
                          platform::c_white, 1);
  shell::dibuarTextoMenuSimple(title_text, 130, 30, 10, 7);

  const int arrow = platform::spriteIndex("spr_hud_arrow");
  // Values and labels share the row order: language, music, camera. The cast drops any fraction of
  // the border for display only; the member keeps it.
  const std::string values[] = {language_list[actual_language_index], std::to_string(music_volume),
                                std::to_string(static_cast<int>(camera_border))};
  const std::string* labels[] = {&language_text, &music_text, &camera_text};
  for (int row = 0; row < 3; ++row) {
    const double top = kRowTop + kRowStep * row, cy = top + kRowHeight / 2;
    shell::menu_art::drawPanel(60, top, 1890, top + kRowHeight, 0.45);
    shell::dibujarTextoMinimalista(*labels[row], kLabelX, cy - shell::menu_art::kMinimalGlyphHeight * kLabelScale / 2,
                                   kLabelSpacing, kLabelScale);
    // The language code is letters and uses the minimal font; the other two rows are numbers and
    // use the neutral one. Each is centred on the row with its own font's glyph height.
    if (row == 0) {
      shell::dibujarTextoMinimalista(values[row], kValueX, cy - shell::menu_art::kMinimalGlyphHeight * kLabelScale / 2,
                                     kLabelSpacing, kLabelScale);
    } else {
      shell::dibujarTextoNeutro(values[row], kValueX,
                                cy - shell::menu_art::kNeutralGlyphHeight * kNumberScale / 2, kNumberSpacing,
                                kNumberScale);
    }
    // The negative horizontal scale mirrors the sprite, so one arrow image serves both sides.
    platform::drawSpriteExt(arrow, 0, kArrowLeftX, cy, -kArrowScale, kArrowScale, 0, platform::c_white, 1);
    platform::drawSpriteExt(arrow, 0, kArrowRightX, cy, kArrowScale, kArrowScale, 0, platform::c_white, 1);
  }

  // The button is placed from its click rectangle, at (1460 + 1860) / 2 = 1660 across and 930
  // down, so moving kOk moves the picture and the hit zone together.
  const double ok_x = (kOk.left + kOk.right) / 2, ok_y = (kOk.top + kOk.bottom) / 2;
  platform::drawSpriteExt(platform::spriteIndex("spr_gui_button"), 1, ok_x, ok_y, kButtonScale, kButtonScale, 0,
                          platform::c_white, 1);
  shell::menu_art::drawNeutralCentred(shell::get_text(kOkKey), ok_x, ok_y, kNumberSpacing, 2);
}

}  // namespace collection
