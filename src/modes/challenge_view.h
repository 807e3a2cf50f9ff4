#pragma once
// The challenge menu (room sala_challenge): the tower, the 1000 missions and survival. It
// reopens on the entry accepted last, kept in the global `last_challenge_index`.
#include <array>

#include "modes/mode_menu_view.h"

namespace modes {

class ChallengeView : public ModeMenuView {
  GAME_OBJECT(ChallengeView, ModeMenuView)

 public:
  static constexpr int kHeaderKey = 2;  // "Desafio ostrivan", the main menu's label for it
  static constexpr int TOWER = 0, MISSION_1000 = 1, SURVIVAL = 2;
  static const std::array<ModeMenuEntry, 3> kEntries;

  // Accepts the current entry: the sound, remembers it, then the entry's action.
  void aceptChallenge();

  void onCreate() override;
  void onStep() override;

 protected:
  std::string title() const override;
  int fixedIconFrame() const override { return 2; }  // the main menu's challenge icon
};

}  // namespace modes
