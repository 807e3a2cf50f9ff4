#pragma once
// The tournament menu (room room_tournament_view): the martial-arts tournament or the Nexol
// tournament, each to its options screen.
#include <array>

#include "modes/mode_menu_view.h"

namespace modes {

class TournamentSelectionView : public ModeMenuView {
  GAME_OBJECT(TournamentSelectionView, ModeMenuView)

 public:
  static constexpr const char* kMusic = "snd_main_menu";
  static constexpr int MARTIAL = 0, NEXOL = 1;
  static constexpr int kStageWorldTournament = 4;
  static const std::array<ModeMenuEntry, 2> kEntries;

  void tournament_selection_on_accept_selection();
  void tournament_selection_on_back();
  void tournament_selection_mover_arriba() { moverArriba(); }
  void tournament_selection_mover_abajo() { moverAbajo(); }
  // The first pointer zone under a left press acts.
  void tournament_selection_on_mouse_click();

  void onCreate() override;
  void onStep() override;

 protected:
  std::string title() const override { return "Torneo"; }
};

}  // namespace modes
