#pragma once
// The Nexol tournament's two screens: the options screen (room sala_nexol_tournament_option),
// where the difficulty is chosen and the tournament record made, and the bracket screen (room
// sala_nexol_tournament_view), entered at the start and after every battle, which shows the
// bracket, the next opponent, the final boss and the defeat and champion panels.
#include <vector>

#include "platform/instance.h"

namespace modes {

class NexolTournamentOptionView : public platform::Instance {
  GAME_OBJECT(NexolTournamentOptionView, platform::Instance)

 public:
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kBack{0, 0, 102, 117};
  static constexpr Rect kDifficultyButton{1100, 450, 1600, 600};
  static constexpr Rect kOk{1460, 860, 1860, 1000};
  static constexpr double kVeilFade = 0.05;

  int difficulty = 0;
  double veil_alpha = 1;  // the screen takes no input until the veil has gone

  bool verifyMouseClick(double left, double top, double right, double bottom) const;
  void startNexolTournament();

  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  bool left_room_ = false;
};

class NexolTournamentMatchView : public platform::Instance {
  GAME_OBJECT(NexolTournamentMatchView, platform::Instance)

 public:
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kBack{0, 0, 102, 117};
  static constexpr Rect kFight{1460, 920, 1860, 1060};
  static constexpr Rect kConfirm{1670, 889, 1831, 1030};
  static constexpr Rect kCancel{55, 55, 180, 160};
  static constexpr const char* kMusic = "sndtrck_gatebreaker";
  enum Step { BRACKET = 0, VERSUS = 1, BOSS = 2, DEFEAT = 3, CHAMPION = 4 };

  int step = BRACKET;
  int player_character = -1;
  int actual_round = 0;
  int opponent = -1;

  bool verifyMouseClick(double left, double top, double right, double bottom) const;
  void updateBracket();
  void startBattle();
  void startNexolBossBattle();

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  bool left_room_ = false;
  void leave(const char* room);
  void drawBracket() const;
  void drawRow(const std::vector<int>& slots, int size, double y, bool current, bool last) const;
  void drawBoss(double y) const;
  void drawNextFight() const;
  void drawPanel() const;
};

}  // namespace modes
