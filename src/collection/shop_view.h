#pragma once
// The shop hub (room sala_shop): two entries, buying capsules and looking at the owned ones. A
// tap on the highlighted entry opens it, a tap on the other highlights it.
#include "platform/instance.h"

namespace collection {

class ShopView : public platform::Instance {
  GAME_OBJECT(ShopView, platform::Instance)

 public:
  struct Rect {
    double left, top, right, bottom;
  };
  // Every zone of the hub is tested strictly inside.
  static constexpr Rect kBack{0, 0, 102, 117};
  static constexpr Rect kEntries[2] = {{206, 344, 1427, 503}, {206, 550, 1427, 700}};
  static constexpr int kEntryTextKeys[2] = {47, 48};

  int actual_option = 0;  // the highlighted entry: 0 buy capsules, 1 view capsules

  // Enters the entry's room.
  void openEntry(int entry);

  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void leave();
};

}  // namespace collection
