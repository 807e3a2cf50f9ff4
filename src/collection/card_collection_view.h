#pragma once
// The card album (room sala_card_collection): the cards in a grid of five columns that scrolls
// by dragging; a held card opens in a zoomed detail view.
#include "platform/instance.h"

namespace collection {

class CardCollectionView : public platform::Instance {
  GAME_OBJECT(CardCollectionView, platform::Instance)

 public:
  static constexpr int COLS = 5;
  static constexpr double CARD_W = 280, CARD_H = 370;
  static constexpr double CELL_W = 330, CELL_H = 420;
  static constexpr double GRID_LEFT = (1920 - COLS * CELL_W) / 2 + CELL_W / 2;  // centre x of column 0
  static constexpr double GRID_TOP = 340;                                     // centre y of row 0
  static constexpr double HEADER_H = 200;
  static constexpr double kDragSlop = 8;  // a press that moves further is a scroll, not a tap

  double MAX_SCROLL = 0;
  double scroll_y = 0, scroll_y_target = 0;
  // The drag gesture: where it started and whether it has scrolled.
  double drag_start_y = 0, drag_start_target = 0;
  bool dragging = false, drag_moved = false;
  int selected_card = -1;
  double detail_alpha = 0, detail_scale = 1.2;

  struct Point {
    double x, y;
  };
  // The GUI centre of card i at the current scroll.
  Point cardGUIPos(int i) const;

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void stepGesture();
  void releaseGesture();
  void drawGridCard(int i) const;
  void drawHeader() const;
  void drawDetail() const;
};

}  // namespace collection
