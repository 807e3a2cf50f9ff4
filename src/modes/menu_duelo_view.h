#pragma once
// The duel menu (room sala_menu_duelo): a duel against the computer, training or a duel by
// points, each straight to the fighter selection with the duel's rules.
#include <array>

#include "modes/mode_menu_view.h"

namespace modes {

class MenuDueloView : public ModeMenuView {
  GAME_OBJECT(MenuDueloView, ModeMenuView)

 public:
  static constexpr const char* kMusic = "snd_main_menu";
  static constexpr int VS_CPU = 0, TRAINING = 1, BY_POINTS = 2, ONLINE = 3, OPTIONS = 4;
  static constexpr int kPointsBudget = 15;
  static constexpr const char* kNotAvailable = "Aun no disponible";
  static const std::array<ModeMenuEntry, 5> kEntries;

  // The rules every duel starts from (see the .cpp for what else is reset).
  void menu_duelo_apply_battle_defaults();
  // `battle_type` by the current entry; the points duel also sets its budget.
  void menu_duelo_configure_battle_type();
  void menu_duelo_on_accept_selection();
  void menu_duelo_on_back();
  void menu_duelo_mover_arriba() { moverArriba(); }
  void menu_duelo_mover_abajo() { moverAbajo(); }
  // The first pointer zone under a left press acts.
  void menu_duelo_on_mouse_click();

  void onCreate() override;
  void onStep() override;

 protected:
  std::string title() const override { return "Duelo"; }
};

}  // namespace modes
