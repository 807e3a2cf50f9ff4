#pragma once
// The credits (room sala_credits): the credited names on a board, eight rows at a time, scrolled
// by the arrows or the Up and Down keys, wrapping at both ends; and the game's web link.
#include <string>
#include <vector>

#include "platform/instance.h"

namespace collection {

class CreditsView : public platform::Instance {
  GAME_OBJECT(CreditsView, platform::Instance)

 public:
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr int kRows = 8;
  static constexpr Rect kBack{1690, 45, 1870, 170};
  static constexpr Rect kLink{1504, 0, 1682, 150};
  static constexpr double kArrowX = 1081.5, kArrowUpY = 220, kArrowDownY = 950, kArrowZone = 120;
  static constexpr double kRowX = 313, kRowTop = 280, kRowStep = 75;

  std::vector<std::string> creators;
  int credits_offset_target = 0;  // the first entry of the window, 0 to creators - 8
  double credits_offset = 0;      // the drawn window, easing to the target

  int lastWindow() const { return static_cast<int>(creators.size()) - kRows; }
  // The entry a row shows now; -1 past the list.
  int rowEntry(int row) const;
  double rowY(int row) const;

  void moverCreditosArriba();
  void moverCreditosAbajo();

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void close();
};

}  // namespace collection
