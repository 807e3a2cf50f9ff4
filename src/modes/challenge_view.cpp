/*
 * Runs the challenge menu on the carousel it inherits: creation fills in the entries, each step
 * eases the carousel and reads the pointer and then the keys, and accepting changes room. The
 * entries must stay in the order of TOWER, MISSION_1000 and SURVIVAL, because the switch on
 * accepting goes by the carousel's index.
 */
#include "modes/challenge_view.h"

#include "modes/mode_rooms.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/battle_data.h"
#include "shell/globals.h"
#include "shell/pointer.h"
#include "shell/texts.h"

namespace modes {

const std::array<ModeMenuEntry, 3> ChallengeView::kEntries{{
    {"Torre Selvu", "Selvu te desafia llegar hasta el peleando con oponentes"},
    {"Mision 1000", ""},
    {"Supervivencia", "Enfrenta oleadas de enemigos y supera jefes permanentemente potenciados"},
}};

std::string ChallengeView::title() const { return shell::get_text(kHeaderKey); }

void ChallengeView::onCreate() {
  spacing = 220;
  x_menu_offset = 280;
  // With nothing accepted yet, the menu opens on the first entry.
  setEntries(kEntries.data(), static_cast<int>(kEntries.size()), shell::global().last_challenge_index.value_or(0));
}

void ChallengeView::aceptChallenge() {
  shell::Globals& g = shell::global();
  platform::Engine& e = platform::engine();
  // Makes onStep return at once from here on, so no further input is handled while the room
  // changes.
  leaving = true;
  roster::sound_play("snd_hud_acept");
  g.last_challenge_index = actual_index;
  switch (actual_index) {
    case TOWER:
      g.battle_type = shell::BattleType::CHALLENGE;
      e.gotoRoom(rooms::kChallengeSelvu);
      break;
    case MISSION_1000:
      g.battle_type = shell::BattleType::CHALLENGE;
      e.gotoRoom(rooms::kChallengeMision1000);
      break;
    default:
      // Survival sets its battle type itself, once a challenge is briefed.
      e.gotoRoom(rooms::kSurvival);
      break;
  }
}

void ChallengeView::onStep() {
  if (leaving) return;
  easeCarousel();
  if (shell::pointerLeftPressed()) {
    // Going back and accepting return at once, so a key pressed in the same frame cannot act as
    // well; an arrow tap goes on to the keys.
    if (verifyMouseTap(kBack)) return goBack();
    if (verifyMouseTap(kPrevArrow)) {
      moverArriba();
    } else if (verifyMouseTap(kNextArrow)) {
      moverAbajo();
    } else if (verifyMouseTap(kBand)) {
      return aceptChallenge();
    }
  }
  const platform::Input& in = platform::engine().input();
  if (in.keyPressed(platform::vk::up)) {
    moverArriba();
  } else if (in.keyPressed(platform::vk::down)) {
    moverAbajo();
  } else if (in.keyPressed(platform::vk::enter)) {
    aceptChallenge();
  } else if (in.keyPressed(platform::vk::escape)) {
    goBack();
  }
}

}  // namespace modes
