/*
 * Lets the player pick a team size and a difficulty for a tower run, then starts it. A step reads
 * Escape or a press and leaves, confirms or advances one of two indexes; drawing turns the same
 * indexes into text keys, so the screen follows the choice without further state. Confirming draws
 * the opponents, hands them with both indexes to the challenge holder and opens the fighter
 * selection. Once a room change is asked for, a flag shuts input off.
 */
#include "modes/selvu_tower_option_view.h"

#include "collection/capsules.h"
#include "modes/selvu_tower.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/battle_data.h"
#include "shell/challenge_holder.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/pointer.h"
#include "shell/profile.h"
#include "shell/rooms.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"

namespace modes {
namespace {

constexpr double kBackScale = 6;  // spr_button_cancel is 16 x 16
constexpr double kTitleSpacing = 11, kTitleScale = 5;
constexpr double kRowSpacing = 11, kRowScale = 4;
constexpr double kLabelX = 200;
constexpr double kOkLabelScale = 1.5;

bool inside(const SelvuTowerOptionView::Rect& r) {
  return shell::verifyMouseClick(r.left, r.top, r.right, r.bottom);
}

// The value is centred in the zone by its measured width, while the label starts at a fixed x left
// of it. Both share one text top: for the mode row, 265 to 421, the middle is 343 and the text
// starts half a scaled glyph height above it.
void drawRow(const SelvuTowerOptionView::Rect& zone, int label_key, const std::string& value) {
  const double mid = (zone.top + zone.bottom) / 2;
  const double text_top = mid - shell::menu_art::kMinimalGlyphHeight * kRowScale / 2;
  shell::dibujarTextoMinimalista(shell::get_text(label_key), kLabelX, text_top, kRowSpacing, kRowScale);
  shell::menu_art::drawPanel(zone.left, zone.top, zone.right, zone.bottom, 0.6);
  const double w = shell::menu_art::textWidth(value, kRowSpacing, kRowScale);
  shell::dibujarTextoMinimalista(value, (zone.left + zone.right - w) / 2, text_top, kRowSpacing, kRowScale);
  // Arrows at the zone's right end: a press anywhere on the row moves to the next value.
  platform::drawSpriteExt(platform::spriteIndex("spr_hud_arrow"), 0, zone.right - 50, mid, 2, 2, 0,
                          platform::c_white, 1);
}

}  // namespace

void SelvuTowerOptionView::onCreate() {
  mode_index = 0;
  difficulty_index = 0;
}

// Draws from the engine's random source, so two calls with the same options can differ; confirm()
// calls it once and passes the result straight on.
std::vector<int> SelvuTowerOptionView::populateListOfFighters() const {
  std::vector<int> list =
      drawTowerEnemies(collection::getUnlockedFighters(), mode_index, difficulty_index, platform::engine().random());
  return appendGuaranteedRivals(std::move(list));
}

std::vector<int> SelvuTowerOptionView::appendGuaranteedRivals(std::vector<int> list) const {
  return modes::appendGuaranteedRivals(std::move(list), mode_index, difficulty_index);
}

void SelvuTowerOptionView::confirm() {
  // Set first, so that a later step cannot confirm again and replace the run while the room change
  // is pending.
  left_ = true;
  shell::Globals& g = shell::global();
  // A run starts from the start-up rules, so no story hazard, timer or points rule left by an
  // earlier battle rides along into the tower; its own two fields follow.
  g.battle_data = shell::BattleData{};
  // The opponents are drawn only when there is a challenge holder; the room change below happens
  // either way.
  if (shell::ChallengeHolder* control = shell::controlGame())
    control->createSelvuChallengeData(populateListOfFighters(), mode_index, difficulty_index);
  roster::sound_play("snd_hud_acept");
  platform::engine().gotoRoom(shell::rooms::kSelectCharacter);
}

void SelvuTowerOptionView::goBack() {
  left_ = true;
  platform::engine().gotoRoom(shell::rooms::kChallenge);
  roster::sound_play("snd_hud_close");
}

void SelvuTowerOptionView::onStep() {
  if (left_) return;
  // Escape is tested before the pointer, so it needs no press and wins over one in the same step.
  if (platform::engine().input().keyPressed(platform::vk::escape)) return goBack();
  if (!shell::pointerLeftPressed()) return;
  if (inside(kBack)) return goBack();
  if (inside(kOk)) return confirm();
  if (inside(kModeRow)) {
    // Wraps after the last option: 0, 1, 2, then 0 again, which keeps the name's text key within
    // 19 to 21.
    mode_index = (mode_index + 1) % 3;
    roster::sound_play("snd_hud_acept");
  } else if (inside(kDifficultyRow)) {
    difficulty_index = (difficulty_index + 1) % 3;
    roster::sound_play("snd_hud_acept");
  }
}

void SelvuTowerOptionView::onDrawGui() {
  shell::menu_art::drawBackdrop(0.72);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, kBackScale, kBackScale, 0,
                          platform::c_white, 1);
  shell::dibuarTextoMenuSimple(kTitle, 140, 30, kTitleSpacing, kTitleScale);
  drawRow(kModeRow, kModeLabelKey, shell::get_text(kFirstModeKey + mode_index));
  drawRow(kDifficultyRow, kDifficultyLabelKey, shell::get_text(kFirstDifficultyKey + difficulty_index));
  platform::drawSpriteStretched(platform::spriteIndex("spr_gui_button"), 0, kOk.left, kOk.top, kOk.right - kOk.left,
                                kOk.bottom - kOk.top);
  const std::string ok = shell::get_text(kOkKey);
  const double w = shell::menu_art::textWidth(ok, 20, kOkLabelScale);
  shell::dibujarTextoNeutro(ok, (kOk.left + kOk.right - w) / 2,
                            (kOk.top + kOk.bottom - shell::menu_art::kNeutralGlyphHeight * kOkLabelScale) / 2, 20,
                            kOkLabelScale);
  shell::draw_profile_card();
}

}  // namespace modes
