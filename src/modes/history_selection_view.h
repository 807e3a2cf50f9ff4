#pragma once
// The saga carousel (room sala_menu_history): one saga card at a time in a strip that glides
// between them, each saga's share of won chapters, and the way into an open saga's map.
#include <vector>

#include "modes/saga_data.h"
#include "platform/instance.h"

namespace modes {

class HistorySelectionView : public platform::Instance {
  GAME_OBJECT(HistorySelectionView, platform::Instance)

 public:
  static constexpr double carousel_spacing = 600;
  static constexpr double carousel_center_x = 950;
  static constexpr double carousel_img_y = 456;
  static constexpr double carousel_title_y = 810;
  static constexpr double kEase = 0.2;
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kCard{379, 141, 1540, 1000};
  static constexpr Rect kBack{0, 0, 102, 117};
  static constexpr Rect kLeft{0, 170, 350, 890};
  static constexpr Rect kRight{1370, 170, 1950, 900};

  int max_history_row = 0;
  int actual_index = 0;
  shell::SagaRecord actual_saga_data;
  std::vector<int> completed_mission_list;  // percentage of won chapters, by saga id
  double carousel_offset = 0;
  double carousel_offset_target = 0;

  std::vector<int> loadSagaCompletion() const;
  void leftIndex();
  void rightIndex();

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  bool left_ = false;  // one way out per visit: a second press in the same step is ignored
  bool canOpen() const;
  void openSaga();
  void goBack();
  void drawCards() const;
};

}  // namespace modes
