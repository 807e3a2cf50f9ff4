/*
 * Lets the player choose a difficulty and start a tournament. While the black veil fades, onStep
 * takes no input; after that a press is tested against the back button, the difficulty button and
 * OK, in that order. OK writes a new record and default battle rules into the shared globals, then
 * goes to the character selection. onDrawGui paints from `difficulty` and `veil_alpha` without
 * changing them.
 */
#include <algorithm>
#include <array>
#include <string>

#include "modes/nexol_tournament.h"
#include "modes/nexol_tournament_views.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "roster/sound.h"
#include "shell/battle_data.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/pointer.h"
#include "shell/rooms.h"
#include "shell/sprite_text.h"

namespace modes {
namespace {

// Indexed by `difficulty`, whose number also goes to createNexolTournamentData, so the order here
// must follow the values of shell::Difficulty. The length sets where the button wraps round.
const std::array<std::string, 3> kDifficultyNames{"Fácil", "Normal", "Difícil"};
constexpr double kBackScale = 6;  // spr_button_cancel is 16 x 16
constexpr double kNeutralSpacing = 22;

}  // namespace

bool NexolTournamentOptionView::verifyMouseClick(double left, double top, double right, double bottom) const {
  return shell::verifyMouseClick(left, top, right, bottom);
}

void NexolTournamentOptionView::startNexolTournament() {
  shell::Globals& g = shell::global();
  // Replaces any earlier record, along with its rounds, result and carried health.
  // `player_character` keeps its default here, as the fighter is not chosen yet.
  g.nexol_tournament_data = createNexolTournamentData(difficulty);
  g.battle_type = shell::BattleType::NEXOL_TOURNAMENT;
  // Rules left by an earlier mode (a story timer, a points budget, a stage's music) do not
  // belong to the tournament: it starts from the default rules.
  g.battle_data = shell::BattleData{};
  // These two have to follow the reset above, which would otherwise wipe them.
  g.battle_data.dificult = difficulty;
  g.battle_data.max_player_to_select = 1;
  roster::sound_play("snd_hud_acept");
  left_room_ = true;
  platform::engine().gotoRoom(shell::rooms::kSelectCharacter);
}

void NexolTournamentOptionView::onStep() {
  if (left_room_) return;
  if (veil_alpha > 0) {
    // Repeated subtraction can end on a tiny remainder instead of 0, which would hold back input
    // for one more step, so anything below 1e-9 becomes 0. The step that reaches 0 still returns,
    // and presses count from the next one.
    veil_alpha = veil_alpha - kVeilFade < 1e-9 ? 0 : veil_alpha - kVeilFade;  // exactly 20 steps
    return;
  }
  if (!shell::pointerLeftPressed()) return;
  if (verifyMouseClick(kBack.left, kBack.top, kBack.right, kBack.bottom)) {
    roster::sound_play("snd_hud_close");
    left_room_ = true;
    platform::engine().gotoRoom(shell::rooms::kTournamentView);
  } else if (verifyMouseClick(kDifficultyButton.left, kDifficultyButton.top, kDifficultyButton.right,
                              kDifficultyButton.bottom)) {
    // Steps through 0, 1, 2 and back to 0: from 2, (2 + 1) % 3 is 0.
    difficulty = (difficulty + 1) % static_cast<int>(kDifficultyNames.size());
    roster::sound_play("snd_hud_acept");
  } else if (verifyMouseClick(kOk.left, kOk.top, kOk.right, kOk.bottom)) {
    startNexolTournament();
  }
}

void NexolTournamentOptionView::onDrawGui() {
  platform::drawSpriteStretched(platform::spriteIndex("spr_tournament_background"), 0, 0, 0, 1920, 1080);
  platform::drawSpriteStretched(platform::spriteIndex("spr_tournament_base"), 0, 0, 780, 1920, 300);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, kBackScale, kBackScale, 0,
                          platform::c_white, 1);
  shell::dibuarTextoMenuSimple("Torneo de Nexol", 130, 30, 10, 7);

  shell::menu_art::drawPanel(250, 430, 1700, 620, 0.5);
  const double label_scale = 6;
  // 525 is midway between the panel's 430 and 620. The text is placed by its top edge, so half its
  // scaled height is taken off.
  shell::dibujarTextoMinimalista("DIFICULTAD", 320, 525 - shell::menu_art::kMinimalGlyphHeight * label_scale / 2,
                                 10, label_scale);
  const Rect& d = kDifficultyButton;
  platform::drawSpriteStretched(platform::spriteIndex("spr_gui_button"), 1, d.left, d.top, d.right - d.left,
                                d.bottom - d.top);
  // The remainder keeps the index inside the name array even if `difficulty` holds a larger
  // number.
  shell::menu_art::drawNeutralCentred(kDifficultyNames[static_cast<size_t>(difficulty) % kDifficultyNames.size()],
                                      (d.left + d.right) / 2, (d.top + d.bottom) / 2, kNeutralSpacing, 2.5);
  const Rect& ok = kOk;
  platform::drawSpriteStretched(platform::spriteIndex("spr_gui_button"), 0, ok.left, ok.top, ok.right - ok.left,
                                ok.bottom - ok.top);
  shell::menu_art::drawNeutralCentred("OK", (ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2, kNeutralSpacing, 3);

  // Comes last so that it covers everything above, and is skipped once the fade is over.
  if (veil_alpha > 0) platform::drawRectangleColour(0, 0, 1920, 1080, platform::c_black, veil_alpha, false);
}

}  // namespace modes
