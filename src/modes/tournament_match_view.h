#pragma once
// The martial tournament's bracket (room sala_tournament_general_view): each entry seeds or
// advances the bracket in `tournament_data`, pans the zoomed camera over the round being played,
// lets the player browse it and shows the next match; after a loss the eliminated screen, after
// the won final the champion screen, which pays the prize.
#include <array>
#include <vector>

#include "platform/instance.h"
#include "platform/render.h"

namespace modes {

class TournamentMatchView : public platform::Instance {
  GAME_OBJECT(TournamentMatchView, platform::Instance)

 public:
  struct Rect {
    double left, top, right, bottom;
  };
  enum Step { PAN = 0, BROWSE = 1, VERSUS = 2, ELIMINATED = 3, CHAMPION = 4 };
  static constexpr Rect kConfirm{1670, 889, 1831, 1030};
  static constexpr Rect kBack{55, 55, 180, 160};
  static constexpr Rect kLeftEdge{0, 0, 250, 1200}, kRightEdge{1630, 0, 1950, 1200};
  static constexpr double kZoom = 0.3;
  static constexpr double kPanSpeed = 2, kBrowseSpeed = 2;
  static constexpr double kCameraMinX = 0, kCameraMaxX = 500;
  static constexpr int kHardPrizeCapsule = 123, kFighterPrizeCapsule = 124;
  static constexpr int kPrizeFighter = 62;  // wins capsule 124 too, on hard
  static constexpr const char* kMusic = "sndtrck_gatebreaker";

  int actual_round = 8;
  int selected_character = -1;
  std::array<int, 2> actual_battle{0, 0};  // the player's fighter, then the opponent
  bool has_match = false;                  // the round holds a match of the player's
  int actual_step = PAN;
  double x_offset = 0;  // pan distance still to run

  void fillPlayers();
  void findPlayerMatch();
  void focusQuarter();
  void moveCamara(double dx);
  bool verifyMouseTap(double left, double top, double right, double bottom) const;
  // Pays the champion: gold, and on hard the prize capsules; saves and shows the items.
  void championReward();

  void onCreate() override;
  void onStep() override;
  void onDestroy() override;
  void onDraw() override;
  void onDrawGui() override;

 private:
  platform::View previous_view_{};
  bool left_room_ = false;

  void seed();
  void advance(const std::vector<int>& from, std::vector<int>& into);
  void stepBrowse();
  void stepVersus();
  void stepResult();
  void startBattle(bool stop_all);
  void drawRow(const std::vector<int>& row, double left, double top, double line_y, double arrow_y,
               bool marked) const;
  void drawVersus() const;
  void drawResult(int title_key) const;
  void drawBrowse() const;
};

}  // namespace modes
