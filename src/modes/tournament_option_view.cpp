/*
 * Plays three phases in a fixed order: an intro counted in steps, a fade of the black veil, then
 * message typing and input together. A step runs one phase and returns, so the controls stay dead
 * until the veil is clear. Drawing follows the same state: the emblem alone on black during the
 * intro, afterwards the full screen under the fading veil. Accepting copies the chosen difficulty
 * into the tournament record and the battle data, then opens character selection, while the back
 * zone and Escape return to the main menu.
 */
#include "modes/tournament_option_view.h"

#include <algorithm>

#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/pointer.h"
#include "shell/rooms.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"

namespace modes {
namespace {

constexpr int kEasyKey = 24, kNormalKey = 25, kHardKey = 26, kOkKey = 29, kDifficultyKey = 32;
constexpr const char* kTitle = "Torneo Artes M";
constexpr double kTextBoxLeft = 40, kTextBoxTop = 850, kTextBoxRight = 1420, kTextBoxBottom = 1040;

bool inside(const MartialTournamentOptionView::Rect& r) {
  return shell::verifyMouseClick(r.left, r.top, r.right, r.bottom);
}

}  // namespace

// The three marks are worked out from room_speed on each call, so they stay one, two and four
// seconds at another step rate. At 60 steps a second they are 60, 120 and 240.
int MartialTournamentOptionView::introBackStart() { return platform::Engine::room_speed; }
int MartialTournamentOptionView::introFrontStart() { return 2 * platform::Engine::room_speed; }
int MartialTournamentOptionView::introEnd() { return 4 * platform::Engine::room_speed; }

// The order matters: an entry's position here is the number confirm() stores as the difficulty.
void MartialTournamentOptionView::onCreate() {
  difficulties = {shell::get_text(kEasyKey), shell::get_text(kNormalKey), shell::get_text(kHardKey)};
}

void MartialTournamentOptionView::onStep() {
  if (introRunning()) return stepIntro();
  if (black_alpha > 0) {
    // Twenty steps of 0.05 do not sum to exactly 1, so the last one snaps to clear.
    black_alpha = black_alpha - kFadeStep < 1e-9 ? 0 : black_alpha - kFadeStep;
    // Returns even on the step that clears the veil, so typing and input start one step later.
    return;
  }
  stepTyping();
  stepInput();
}

void MartialTournamentOptionView::stepIntro() {
  ++intro_timer;
  // The clamp holds the alpha at 1 for the rest of the intro. At 60 steps a second this image
  // starts at step 60 and is full about twenty steps later, well before the front one starts at
  // 120.
  if (intro_timer >= introBackStart()) intro_alpha_back = std::min(1.0, intro_alpha_back + kFadeStep);
  if (intro_timer >= introFrontStart()) intro_alpha_front = std::min(1.0, intro_alpha_front + kFadeStep);
}

void MartialTournamentOptionView::stepTyping() {
  if (message_index >= static_cast<int>(std::string(kMessage).size())) return;
  // At 60 steps a second a character appears every 6 steps, so the 12 characters take 72.
  if (++message_timer >= platform::Engine::room_speed / 10) {
    message_timer = 0;
    ++message_index;
  }
}

// At most one action runs per step. Escape wins over the pointer, and a press on a button returns
// before Enter is looked at; a press outside the three zones still lets Enter confirm.
void MartialTournamentOptionView::stepInput() {
  auto& in = platform::engine().input();
  if (in.keyPressed(platform::vk::escape)) {
    roster::sound_play("snd_hud_close");
    return platform::engine().gotoRoom(shell::rooms::kMainMenu);
  }
  if (shell::pointerLeftPressed()) {
    if (inside(kBack)) {
      roster::sound_play("snd_hud_close");
      return platform::engine().gotoRoom(shell::rooms::kMainMenu);
    }
    if (inside(kDifficultyButton)) {
      // Wraps 0, 1, 2, 0, which keeps the index valid for the lookup in drawScreen().
      difficulty_index = (difficulty_index + 1) % static_cast<int>(difficulties.size());
      roster::sound_play("snd_hud_acept");
      return;
    }
    if (inside(kOkButton)) return confirm();
  }
  if (in.keyPressed(platform::vk::enter)) confirm();
}

void MartialTournamentOptionView::confirm() {
  shell::Globals& g = shell::global();
  // The main menu made the record; a fresh one stands in should this room be reached without it.
  if (!g.tournament_data) g.tournament_data.emplace();
  g.tournament_data->dificult = difficulty_index;
  g.battle_data.dificult = difficulty_index;
  roster::sound_play("snd_hud_acept");
  platform::engine().gotoRoom(shell::rooms::kSelectCharacter);
}

void MartialTournamentOptionView::onDrawGui() {
  const double w = platform::guiWidth(), h = platform::guiHeight();
  if (introRunning()) {
    platform::drawRectangleColour(0, 0, w, h, platform::c_black, 1, false);
    const int emblem = platform::spriteIndex("spr_effect_tournament_intro");
    // Frame 1 is drawn first so that frame 0, which comes in later, lies over it.
    if (intro_alpha_back > 0)
      platform::drawSpriteExt(emblem, 1, w / 2, h / 2, kIntroScale, kIntroScale, 0, platform::c_white,
                              intro_alpha_back);
    if (intro_alpha_front > 0)
      platform::drawSpriteExt(emblem, 0, w / 2, h / 2, kIntroScale, kIntroScale, 0, platform::c_white,
                              intro_alpha_front);
    return;
  }
  drawScreen();
  // The veil goes over the screen but under the title, which therefore shows at full strength
  // during the fade.
  if (black_alpha > 0) platform::drawRectangleColour(0, 0, w, h, platform::c_black, black_alpha, false);
  shell::dibuarTextoMenuSimple(kTitle, 130, 30, 10, 7);
}

void MartialTournamentOptionView::drawScreen() const {
  const double w = platform::guiWidth();
  platform::drawSpriteStretched(platform::spriteIndex("spr_tournament_background"), 0, 0, 0, w,
                                platform::guiHeight());
  platform::drawSpriteStretched(platform::spriteIndex("spr_tournament_base"), 0, 0, 560, w, platform::guiHeight() - 560);
  platform::drawSpriteExt(platform::spriteIndex("Sprite2790"), 0, 420, 500, 6, 6, 0, platform::c_white, 1);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, 6, 6, 0, platform::c_white, 1);

  const Rect& d = kDifficultyButton;
  shell::dibujarTextoMinimalista(shell::get_text(kDifficultyKey), d.left + 40, d.top - 110, 7, 6);
  shell::menu_art::drawButton(d.left, d.top, d.right, d.bottom, true, difficulties[difficulty_index], 3);
  const Rect& ok = kOkButton;
  shell::menu_art::drawButton(ok.left, ok.top, ok.right, ok.bottom, true, shell::get_text(kOkKey), 2);

  // The stretched draw takes a size, not a far corner: 1420 - 40 gives 1380 wide and 1040 - 850
  // gives 190 high.
  platform::drawSpriteStretched(platform::spriteIndex("spr_hud_text_box"), 0, kTextBoxLeft, kTextBoxTop,
                                kTextBoxRight - kTextBoxLeft, kTextBoxBottom - kTextBoxTop);
  platform::drawSetFont(platform::fontIndex("font_map_detail"));
  platform::drawSetColour(platform::c_white);
  platform::drawSetHalign(platform::HAlign::Left);
  platform::drawSetValign(platform::VAlign::Middle);
  platform::drawTextTransformed(kTextBoxLeft + 90, (kTextBoxTop + kTextBoxBottom) / 2,
                                std::string(kMessage).substr(0, static_cast<size_t>(message_index)), 1.8, 1.8, 0);
  platform::drawSetValign(platform::VAlign::Top);
}

}  // namespace modes
