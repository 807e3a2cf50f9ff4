#pragma once
// The encyclopedia (room sala_enciclopedy): every record of the fighter table in id order, locked
// or not, with its idle animation, names, moves and five stat bars. A locked fighter shows as a
// black silhouette with no names.
#include <array>

#include "platform/instance.h"
#include "roster/character_record.h"

namespace collection {

struct StatBar {
  const char* label;
  int roster::CharacterStats::*field;
  int maximum;
  uint32_t colour;
};
inline constexpr int kStatBars = 5;
extern const std::array<StatBar, kStatBars> kEnciclopedyStats;

class EnciclopedyView : public platform::Instance {
  GAME_OBJECT(EnciclopedyView, platform::Instance)

 public:
  static constexpr int kTitleKey = 38;
  static constexpr int kAnimationSteps = 8;  // steps an idle frame stays
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kBack{0, 0, 102, 117};
  static constexpr Rect kUpArrow{850, 258, 970, 378};    // 120 x 120 around (910, 318)
  static constexpr Rect kDownArrow{850, 925, 970, 1045};  // 120 x 120 around (910, 985)

  int actual_index = 0;
  const roster::CharacterRecord* data_player = nullptr;
  int max_image_index = 1;
  int actual_image_index = 0;

  static const roster::CharacterRecord* getDataForIndex(int index);
  // Wraps actual_index into the table, then loads its record and frame count.
  void updateIndex();
  void showNext();
  void showPrevious();
  // The idle frame drawn now.
  int drawnFrame() const;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void drawFighter() const;
  void drawTexts() const;
  void drawStats() const;
  void drawArrows() const;
};

}  // namespace collection
