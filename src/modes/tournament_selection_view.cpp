#include "modes/tournament_selection_view.h"

#include "modes/mode_rooms.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/battle_data.h"
#include "shell/globals.h"
#include "shell/pointer.h"

namespace modes {

const std::array<ModeMenuEntry, 2> TournamentSelectionView::kEntries{{
    {"Torneo de Artes Marciales", "Compite en el torneo clasico para convertirte en campeon."},
    {"Torneo de Nexol", "Enfrentate a los mejores luchadores en el Torneo de Nexol."},
}};

void TournamentSelectionView::onCreate() {
  spacing = 250;
  x_menu_offset = 210;
  setEntries(kEntries.data(), static_cast<int>(kEntries.size()), 0);
  menu_index_sprite.assign(kEntries.size(), 0);
}

void TournamentSelectionView::tournament_selection_on_accept_selection() {
  shell::Globals& g = shell::global();
  platform::Engine& e = platform::engine();
  leaving = true;
  roster::sound_play("snd_hud_acept");
  e.audio().stop(e.audio().sound(kMusic));
  if (actual_index == MARTIAL) {
    // Again as the main menu's entry sets them: a Nexol run in between moved both.
    g.battle_type = shell::BattleType::MARTIAL_TOURNAMENT;
    g.background_selected = kStageWorldTournament;
    // The main menu made the record on the way in; a room entered any other way has none.
    if (!g.tournament_data) g.tournament_data = shell::TournamentData{};
    g.tournament_data->selection = 0;
    e.gotoRoom(rooms::kTournamentOption);
  } else {
    g.battle_type = shell::BattleType::NEXOL_TOURNAMENT;
    e.gotoRoom(rooms::kNexolTournamentOption);
  }
}

void TournamentSelectionView::tournament_selection_on_back() { goBack(); }

void TournamentSelectionView::tournament_selection_on_mouse_click() {
  if (verifyMouseTap(kBack)) {
    tournament_selection_on_back();
  } else if (verifyMouseTap(kPrevArrow)) {
    tournament_selection_mover_arriba();
  } else if (verifyMouseTap(kNextArrow)) {
    tournament_selection_mover_abajo();
  } else if (verifyMouseTap(kBand)) {
    tournament_selection_on_accept_selection();
  }
}

void TournamentSelectionView::onStep() {
  if (leaving) return;
  const platform::Input& in = platform::engine().input();
  advanceArrows();
  if (in.keyPressed(platform::vk::up)) {
    tournament_selection_mover_arriba();
  } else if (in.keyPressed(platform::vk::down)) {
    tournament_selection_mover_abajo();
  }
  easeCarousel();
  // One activation a step: Enter and a press on the band together accept once.
  if (in.keyPressed(platform::vk::enter)) return tournament_selection_on_accept_selection();
  if (in.keyPressed(platform::vk::escape)) return tournament_selection_on_back();
  if (shell::pointerLeftPressed()) tournament_selection_on_mouse_click();
}

}  // namespace modes
