#pragma once
// The tower screen (room sala_challenge_selvu_menu): the climb of a tower run, one floor per won
// battle, with a versus panel before each battle and an end panel when the run is won or lost.
// Entered when the run starts and again after every battle; what it shows and pays follows from
// the run's `next_round` and `actual_result`.
#include <optional>
#include <string>
#include <vector>

#include "platform/instance.h"
#include "shell/challenge_data.h"

namespace modes {

class SelvuTowerView : public platform::Instance {
  GAME_OBJECT(SelvuTowerView, platform::Instance)

 public:
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kVersusConfirm{1670, 889, 1831, 1030};
  static constexpr Rect kEndButton{55, 55, 180, 160};

  // `step` values.
  static constexpr int CLIMB = 0, VERSUS = 1, END = 2;

  static constexpr int kClimbDelay = 30;    // frames before the climb starts
  static constexpr int kClimbFrames = 95;   // frames of the climb
  static constexpr double kClimbSpeed = 4;  // px a frame: the climb covers 380 px
  static constexpr double kRowHeight = 381;  // between the rows of two rounds
  static constexpr double kPlayerCardsY = 760;  // top of the player's cards at the column's foot
  static constexpr double kCardScale = 3, kCardStep = 140;  // portraits are 40 x 40
  static constexpr int kStage = 9;  // USTAROS_PALACE
  static constexpr const char* kCompleted = "Desafio completado";
  static constexpr const char* kLost = "Desafio perdido";

  std::optional<shell::SelvuChallengeData> challenge;  // the run as it stood at entry
  int step = CLIMB;
  double column_offset = 0;  // y of round 0's row; later rounds stand above it
  bool climbing = false;
  int climb_frames = 0;
  std::string end_title;
  bool input_done = false;  // the end control was pressed

  std::optional<shell::SelvuChallengeData> getChallengeData() const;
  std::vector<int> getPlayerList() const;
  int getPlayerCard(int p) const;
  std::vector<int> getEnemiesForRound(int r) const;
  int getEnemyCard(int r, int e) const;
  int getReward() const;
  void setInitialOffset();
  void addColumnOffset();
  void startBattle();

  int nextRound() const { return challenge ? challenge->next_round : 0; }
  int maxRounds() const;
  int slotsPerRound(int r) const;
  int victories() const;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void openEnd(const std::string& title);
  void payWonRound();
  void payCompletedRun(bool with_exp);
  void finish();
  void drawColumn() const;
  void drawCardRow(const std::vector<int>& sprites, double cx, double y) const;
  void drawVersus() const;
  void drawEnd() const;
};

}  // namespace modes
