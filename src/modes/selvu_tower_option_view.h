#pragma once
// The tower's options (room sala_challenge_selvu): team size and difficulty, then the run is
// drawn and the fighter selection picks the player's team.
#include <vector>

#include "platform/instance.h"

namespace modes {

class SelvuTowerOptionView : public platform::Instance {
  GAME_OBJECT(SelvuTowerOptionView, platform::Instance)

 public:
  struct Rect {
    double left, top, right, bottom;
  };
  // Pointer zones, exclusive edges; a press acts on the first that holds it, in this order.
  static constexpr Rect kBack{0, 0, 102, 117};
  static constexpr Rect kOk{1460, 860, 1860, 1000};
  static constexpr Rect kModeRow{975, 265, 1845, 421};
  static constexpr Rect kDifficultyRow{1163, 475, 1660, 619};

  static constexpr int kModeLabelKey = 33, kDifficultyLabelKey = 32, kOkKey = 29;
  static constexpr int kFirstModeKey = 19;        // 19 to 21: Individual, Dobles, Triples
  static constexpr int kFirstDifficultyKey = 24;  // 24 to 26: Facil, Normal, Dificil
  static constexpr const char* kTitle = "Torre selvu";

  int mode_index = 0;  // team size index 0 to 2
  int difficulty_index = 0;

  // The opponents of a new run with the chosen options, rivals included.
  std::vector<int> populateListOfFighters() const;
  std::vector<int> appendGuaranteedRivals(std::vector<int> list) const;
  // Replaces the running challenge with a new tower run and opens the fighter selection.
  void confirm();

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void goBack();
  bool left_ = false;  // a room change is on its way: no more input
};

}  // namespace modes
