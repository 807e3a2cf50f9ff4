#pragma once
// The laboratory (room sala_laboratory): a vertical carousel of four extras (the achievements,
// fusion, the encyclopedia and the secret codes) with the current entry's detail line. The two
// overlays it opens end themselves; while one is open the laboratory takes no input.
#include <array>
#include <string>

#include "platform/instance.h"

namespace collection {

class LaboratoryView : public platform::Instance {
  GAME_OBJECT(LaboratoryView, platform::Instance)

 public:
  static constexpr int kEntries = 4;
  static constexpr int kTitleKey = 6;
  static constexpr double kArrowSpeed = 1.0 / 30;  // bob phase a step
  static constexpr double kScrollEase = 0.2;
  static constexpr double kEntryX = 280, kEntryBaseY = 430, kEntryStep = 180;
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kBack{0, 0, 102, 117};
  static constexpr Rect kUpZone{1614, 224, 1860, 450};
  static constexpr Rect kDownZone{1614, 540, 1860, 780};
  static constexpr Rect kBand{0, 220, 1900, 630};

  std::array<std::string, kEntries> menu;
  std::array<std::string, kEntries> menu_details;
  int actual_index = 0;
  double menu_offset = 0;
  double menu_offset_target = 0;
  double arrow_phase = 0;
  double arrow_curve = 0;  // "curva1" at arrow_phase

  void moverMenuArriba();
  void moverMenuAbajo();
  // What a tap on the centre band does for the current entry.
  void activate();
  // The achievements entry's detail line, in the current language: the text table has none.
  static std::string achievementsDetail();
  bool overlayOpen() const;

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void drawEntries() const;
  void drawGold() const;
  void drawArrows() const;
};

}  // namespace collection
