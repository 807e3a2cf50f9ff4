#pragma once
// The picks window over the fighter selection: the side being built as a row of cards, with OK
// (or "Fin" once the side is full), "Del" to take back the last pick and "Listo" to finish early.
#include <vector>

#include "platform/instance.h"

namespace modes {

class ViewSelectPlayers;

class TeamSelectSubView : public platform::Instance {
  GAME_OBJECT(TeamSelectSubView, platform::Instance)

 public:
  static constexpr int kDepth = -100;  // above the screen
  static constexpr double kButtonWidth = 200, kButtonHeight = 100, kSlotStep = 150, kSlotScale = 3;

  int delegate = platform::noone;  // the selection screen's instance
  int side = 0;                    // which of the delegate's lists the window shows
  int max_select = 1;
  std::vector<int> fighters;       // the delegate's grid order
  double centre_x = 480, centre_y = 270;
  double button_pos_x = 0, button_pos_y = 0;  // OK / "Fin"
  double remove_pos_x = 0, remove_pos_y = 0;  // "Del"
  double finish_pos_x = 0, finish_pos_y = 0;  // "Listo"

  void init(ViewSelectPlayers& screen, int list_side, int limit);
  // The delegate's list for the side; empty when the delegate is gone.
  const std::vector<int>& selectedList() const;
  bool isFull() const { return static_cast<int>(selectedList().size()) >= max_select; }
  // "Listo" shows, and reacts, only between one pick and the limit.
  bool showsFinish() const { return !selectedList().empty() && !isFull(); }

  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  ViewSelectPlayers* screen() const;
  bool overButton(double cx, double cy) const;
  void close();
};

}  // namespace modes
