#pragma once
// The achievements overlay over the laboratory: one card an achievement, in a list that the
// wheel and a drag scroll. Only its back button closes it.
#include "platform/instance.h"

namespace collection {

class LogrosView : public platform::Instance {
  GAME_OBJECT(LogrosView, platform::Instance)

 public:
  static constexpr int kDepth = -50;
  static constexpr double kListTop = 140, kListBottomMargin = 20;
  static constexpr double kCardHeight = 185, kCardGap = 12, kCardStep = kCardHeight + kCardGap;
  static constexpr double kCardMargin = 80;  // left and right
  static constexpr double kWheelStep = 90, kScrollEase = 0.15;
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kBack{0, 0, 102, 117};

  double width = 1920, height = 1080;  // the GUI size at creation
  double scroll_offset = 0;
  double scroll_target = 0;
  double max_scroll = 0;
  bool dragging = false;
  double drag_start_y = 0;
  double drag_start_scroll = 0;

  // The total list height and the visible list area's height.
  double totalHeight() const;
  double listHeight() const { return height - kListBottomMargin - kListTop; }
  // The top of card i at the current scroll.
  double cardTop(int i) const { return kListTop + i * kCardStep - scroll_offset; }

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void drawCard(int i, double top) const;
  void drawScrollBar() const;
};

}  // namespace collection
