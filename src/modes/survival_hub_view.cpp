/*
 * Shows the current wave of the run in the global `survival_data` and waits for one of two
 * presses. The back button destroys the view, which lets SurvivalView under it react again; the
 * start button writes the survival battle type and rules and goes to the character selection. The
 * run itself is only read here, so it is still in the globals when the next room opens. Step and
 * draw both take the button's place from buttonRect, which keeps the press area on the picture.
 */
#include "modes/survival_hub_view.h"

#include <cstdio>
#include <string>

#include "modes/survival_draw.h"
#include "modes/survival_run.h"
#include "platform/engine.h"
#include "roster/sound.h"
#include "shell/battle_data.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/pointer.h"
#include "shell/rooms.h"
#include "shell/survival_data.h"

namespace modes {
namespace {

namespace sd = survival_draw;
namespace art = shell::menu_art;
using platform::HAlign;
using platform::VAlign;

constexpr double kVeil = 0.94;
constexpr double kPanelLeft = 160, kPanelTop = 240, kPanelBottom = 690, kCardsTop = 400;
constexpr double kEnemyGap = 20, kBossGap = 80;
constexpr uint32_t kCardFill = platform::makeColourRgb(20, 22, 34), kCardBorder = platform::makeColourRgb(90, 96, 130);
constexpr uint32_t kBossBorder = platform::makeColourRgb(230, 90, 60), kLabel = platform::makeColourRgb(190, 190, 205);
constexpr uint32_t kBossLabel = platform::makeColourRgb(255, 170, 60);

// Whole numbers keep their decimal too: 2 becomes "2.0". snprintf cuts the text at the buffer's
// size.
std::string oneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

void drawCard(int fighter, double left, double top, double w, double h, uint32_t border) {
  platform::drawRectangleColour(left, top, left + w, top + h, kCardFill, 1, false);
  platform::drawRectangleColour(left, top, left + w, top + h, border, 1, true);
  // The portrait's box is 4 pixels inside the card on each side, so the art does not cover the
  // border drawn before it.
  sd::drawPortrait(fighter, left + 4, top + 4, left + w - 4, top + h - 4);
}

}  // namespace

// Multipliers 2.5, 2 and 1.8 give "HP x2.5  ATK x2.0  DEF x1.8". The ki attack and speed
// multipliers are not part of the line.
std::string bossBuffsLine(const shell::BossBuffs& b) {
  return "HP x" + oneDecimal(b.hp_mult) + "  ATK x" + oneDecimal(b.attack_mult) + "  DEF x" + oneDecimal(b.defense_mult);
}

SurvivalHubView::Rect SurvivalHubView::buttonRect() const {
  // Worked out from the GUI width on each call, so the button stays centred if that width changes.
  const double cx = platform::guiWidth() / 2.0;
  return {cx - kButtonHalfWidth, kButtonTop, cx + kButtonHalfWidth, kButtonBottom};
}

void SurvivalHubView::onStep() {
  if (!active || !shell::pointerLeftPressed()) return;
  if (shell::verifyMouseClick(kBack.left, kBack.top, kBack.right, kBack.bottom)) {
    roster::sound_play("snd_hud_close");
    destroy();
    // The view is on its way out; going on would test the same press against the start button.
    return;
  }
  const Rect b = buttonRect();
  if (!shell::verifyMouseClick(b.left, b.top, b.right, b.bottom)) return;
  // Further presses are ignored from here on, so the sound and the room change happen once.
  active = false;
  roster::sound_play("snd_hud_acept");
  shell::Globals& g = shell::global();
  g.battle_type = shell::BattleType::SURVIVAL;
  // Up to 3 fighters may be picked for the team. survivalStartWaveBattle writes the rules again
  // with 1 before each wave.
  g.battle_data = survivalBattleRules(3);
  platform::engine().gotoRoom(shell::rooms::kSelectCharacter);
}

void SurvivalHubView::onDrawGui() {
  const auto& run = shell::global().survival_data;
  const std::string name = run ? run->challenge_name : "";
  sd::drawFrame(kVeil, name);
  const double w = platform::guiWidth();
  art::detailText(sd::kTitleX, 120, name, HAlign::Left, VAlign::Top, 1.2);
  // Without a run only the frame is drawn, with an empty title. Everything below reads through
  // `run`.
  if (!run) return sd::resetDraw();

  sd::drawWaveDots(w / 2, 195, run->total_waves, run->current_wave);
  shell::menu_art::drawPanel(kPanelLeft, kPanelTop, w - kPanelLeft, kPanelBottom, 0.85);
  art::detailText(kPanelLeft + 40, kPanelTop + 25,
                  "Oleada " + std::to_string(run->current_wave + 1) + " de " + std::to_string(run->total_waves),
                  HAlign::Left, VAlign::Top, 1.4);
  // A won last wave leaves `current_wave` equal to the number of waves, which is past the end of
  // the list; the cards are then skipped.
  if (run->current_wave >= 0 && run->current_wave < static_cast<int>(run->waves.size())) {
    const shell::SurvivalWave& wave = run->waves[run->current_wave];
    const int n = static_cast<int>(wave.enemies.size());
    // Four enemies take 4 * 120 + 3 * 20 = 540. With the gap of 80 and the boss's 190 the whole
    // group is 810 wide, so it starts 405 left of the centre. The check on n keeps an empty wave
    // from counting a gap of -1.
    const double row = n * kEnemyWidth + (n > 0 ? (n - 1) * kEnemyGap : 0);
    double x = w / 2 - (row + kBossGap + kBossWidth) / 2;
    art::detailText(x, kCardsTop - 50, "Enemigos:", HAlign::Left, VAlign::Top, 1, kLabel);
    const double enemy_top = kCardsTop + kBossHeight - kEnemyHeight;  // bottoms aligned with the boss
    for (int i = 0; i < n; ++i) {
      drawCard(wave.enemies[i], x, enemy_top, kEnemyWidth, kEnemyHeight, kCardBorder);
      x += kEnemyWidth + kEnemyGap;
    }
    // The loop ends one enemy gap past the last card. Taking those 20 back leaves exactly 80
    // between that card and the boss; with no enemies there is nothing to take back.
    x += kBossGap - (n > 0 ? kEnemyGap : 0);
    art::detailText(x, kCardsTop - 90, "JEFE POTENCIADO:", HAlign::Left, VAlign::Top, 1, kBossLabel);
    art::detailText(x, kCardsTop - 50, bossBuffsLine(wave.boss_buffs), HAlign::Left, VAlign::Top, 0.9);
    drawCard(wave.boss_id, x, kCardsTop, kBossWidth, kBossHeight, kBossBorder);
    art::detailText(x + kBossWidth / 2, kCardsTop + kBossHeight + 10, sd::fighterName(wave.boss_id), HAlign::Center,
                    VAlign::Top, 1);
  }
  const Rect b = buttonRect();
  sd::drawButton(b.left, b.top, b.right, b.bottom, "COMENZAR OLEADA", 1.0);
}

}  // namespace modes
