/*
 * Runs the title screen in two phases: a blinking prompt, then a choice between a new game and
 * continuing. `can_continue` is set from the save file's presence and governs keys, presses and
 * drawing alike, until a load that finds nothing clears it. A new game starts at once when there
 * is no save and otherwise waits for a confirmation.
 */
#include "front/title_main_view.h"

#include <algorithm>

#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/log.h"
#include "roster/sound.h"
#include "shell/menu_art.h"
#include "shell/pointer.h"
#include "shell/rooms.h"
#include "shell/save_data.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"
#include "shell/utf8.h"

namespace front {

using namespace shell;
namespace {

constexpr double kLabelSpacing = 20, kLabelScale = 2.2, kLabelMargin = 24;
constexpr double kPromptSpacing = 10, kPromptScale = 4.5;  // spr_minimal_font, 45 px a letter
constexpr double kPromptCentreY = 930;

bool keyPressed(int vk) { return platform::engine().input().keyPressed(vk); }

}  // namespace

// Gives both the drawn bar and its press area. Bars are centred across the screen, and bar 1 sits
// one bar height plus the gap below bar 0.
TitleMainView::Rect TitleMainView::bar(int index) const {
  const int sprite = platform::spriteIndex("hud_big_selection_bar");
  const double w = platform::spriteWidth(sprite) * kBarXScale, h = platform::spriteHeight(sprite) * kBarYScale;
  const double left = (platform::guiWidth() - w) / 2, top = kBarTop + index * (h + kBarGap);
  return {left, top, left + w, top + h};
}

void TitleMainView::onCreate() {
  init_text_enum();
  // The texts are fetched once and kept, so drawing needs no lookup each frame.
  prompt = get_text(kPromptKey);
  label_new_game = get_text(kNewGameKey);
  label_continue = get_text(kContinueKey);
  // This shows only that the file exists; whether it loads is found out in continueGame().
  can_continue = platform::fileExists(platform::engine().dataPath(kSaveFileName));
  music = platform::engine().audio().play(kMusic, 1, false);
  alarm[0] = 1;  // the prompt first toggles one step after the screen appears
}

// The alarm sets itself again each time, which keeps the blinking going. It runs on through the
// menu phase, where the flag is no longer drawn.
void TitleMainView::onAlarm(int index) {
  if (index != 0) return;
  prompt_visible = !prompt_visible;
  alarm[0] = kBlinkSteps;
}

// The kept handle stops the music whichever way the screen is left.
void TitleMainView::onDestroy() { platform::engine().audio().stop(music); }

void TitleMainView::onStep() {
  const bool press = pointerLeftPressed();
  if (!menu_phase) {
    // The press that ends the prompt does nothing else.
    if (keyPressed(platform::vk::enter) || press) menu_phase = true;
    return;
  }
  // While the confirmation is open the menu ignores all input, so one Enter cannot act on both.
  if (confirm_open) return;

  if (keyPressed(platform::vk::up)) {
    roster::sound_play("snd_hud_move");
    // The selection stops at the ends instead of wrapping round.
    selected = std::max(0, selected - 1);
  }
  if (keyPressed(platform::vk::down)) {
    roster::sound_play("snd_hud_move");
    // Without a save the upper limit is 0, so the keys cannot reach the continue entry; the sound
    // still plays.
    selected = std::min(can_continue ? 1 : 0, selected + 1);
  }
  if (press) {
    const Rect first = bar(0), second = bar(1);
    if (verifyMouseClick(first.left, first.top, first.right, first.bottom)) {
      // A press on the bar already selected runs it; on the other bar it only moves the selection,
      // and a second press is needed.
      if (selected == 0) return startNewGame(StartedBy::Pointer);
      moveSelection(0);
    } else if (can_continue && verifyMouseClick(second.left, second.top, second.right, second.bottom)) {
      if (selected == 1) return continueGame();
      moveSelection(1);
    }
  }
  // A press that ran an entry has already returned, so Enter cannot run one again in the same
  // step. Enter acts on the selection as just moved by the arrows.
  if (keyPressed(platform::vk::enter)) {
    if (selected == 0) return startNewGame(StartedBy::Keyboard);
    if (can_continue) continueGame();
  }
}

void TitleMainView::moveSelection(int to) {
  selected = to;
  roster::sound_play("snd_hud_move");
}

void TitleMainView::startNewGame(StartedBy by) {
  // A pointer start goes on to name the profile; Enter keeps the new game's "User".
  const char* next = by == StartedBy::Pointer ? rooms::kCreateProfile : rooms::kMainMenu;
  // With no save there is nothing to lose, so no question is asked.
  if (!can_continue) {
    createNewSaveData();
    platform::engine().gotoRoom(next);
    return;
  }
  confirm_open = true;
  // The existing save is replaced only inside the callback. `next` is captured by value because
  // the callback may run after this method has returned.
  showConfirmView(*this, [next] {
    createNewSaveData();
    platform::engine().gotoRoom(next);
  });
}

void TitleMainView::continueGame() {
  // The file may have gone since the screen looked: with nothing loaded there is no game for
  // the menus to run on, so Continue stops being offered instead.
  if (loadData() == LoadOutcome::Missing) {
    platform::debugLog("Continue: version3.sav could not be read; only a new game is offered");
    can_continue = false;
    // Moves back to the new game, since the selection must not rest on an entry that cannot be
    // chosen.
    selected = 0;
    return;
  }
  platform::engine().gotoRoom(rooms::kMainMenu);
}

void TitleMainView::onDrawGui() {
  const double w = platform::guiWidth();
  platform::drawSpriteStretched(platform::spriteIndex("spr_main_title_banner"), 0, 0, 0, w, platform::guiHeight());
  platform::drawSpriteExt(platform::spriteIndex("spr_log_game"), 0, w / 2, 300, 2, 2, 0, platform::c_white, 1);
  dibujarTextoNeutro(kVersion, w - menu_art::textWidth(kVersion, 20, 1) - 24, platform::guiHeight() - 52, 20, 1);

  if (!menu_phase) {
    if (prompt_visible) {
      // The measured width centres the prompt in any language, however long its text is.
      const double width = menu_art::textWidth(prompt, kPromptSpacing, kPromptScale);
      dibujarTextoMinimalista(prompt, (w - width) / 2, kPromptCentreY - menu_art::kMinimalGlyphHeight * kPromptScale / 2,
                              kPromptSpacing, kPromptScale);
    }
    return;
  }
  const int sprite = platform::spriteIndex("hud_big_selection_bar");
  const Rect top = bar(0), bottom = bar(1);
  // Runs from the top of the first bar to the bottom of the second, so one panel frames both.
  menu_art::drawPanel(top.left - 40, top.top - 30, top.right + 40, bottom.bottom + 30, 0.45);
  // Both labels at one size, the largest at which the longer fits its bar.
  const double longest = static_cast<double>(std::max(utf8Length(label_new_game), utf8Length(label_continue)));
  // A letter takes 20 pixels at scale 1. With 14 letters and 560 pixels between the margins the
  // scale is 560 / 280 = 2; shorter labels stop at 2.2.
  const double scale = std::min(kLabelScale, (top.right - top.left - 2 * kLabelMargin) / (longest * kLabelSpacing));
  for (int i = 0; i < 2; ++i) {
    const Rect r = bar(i);
    // Frame 0 of the bar marks the selected entry and frame 1 the other.
    platform::drawSpriteExt(sprite, selected == i ? 0 : 1, r.left, r.top, kBarXScale, kBarYScale, 0,
                            platform::c_white, 1);
    const std::string& label = i == 0 ? label_new_game : label_continue;
    // The sprite fonts draw untinted, so the grey of a continue that cannot be chosen is ours.
    const uint32_t tint = i == 1 && !can_continue ? kDisabledTint : platform::c_white;
    menu_art::drawNeutralCentred(label, (r.left + r.right) / 2, (r.top + r.bottom) / 2, kLabelSpacing, scale, tint);
  }
}

}  // namespace front
