#pragma once
// The main menu (room sala_menu_principal): a scrolling column of twelve entries that lead to
// every mode and extra, the profile card, the current entry's detail and two arrows. The
// global `principal_menu_index` keeps the entry activated last, so the menu reopens on it.
#include <array>
#include <string>

#include "platform/instance.h"

namespace front {

struct MainMenuEntry {
  int label_key;       // a text key, or -1 for the fixed label
  const char* label;   // the same in every language
  int detail_key;      // a text key, or -1 for the fixed detail
  const char* detail;
  int icon;            // frame of spr_icon_menu
};

inline constexpr int kMainMenuEntries = 12;
// In menu order; the entry number is also the value kept in `principal_menu_index`.
extern const std::array<MainMenuEntry, kMainMenuEntries> kMainMenu;

class MenuPrincipalView : public platform::Instance {
  GAME_OBJECT(MenuPrincipalView, platform::Instance)

 public:
  static constexpr const char* kMusic = "snd_main_menu";
  static constexpr double kEntryStep = 250, kEntryBaseY = 430;
  static constexpr double kArrowSpeed = 1.0 / 30;  // arrow phase per step
  static constexpr double kScrollEase = 0.2;
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kPrevArrow{1614, 224, 1860, 450};
  static constexpr Rect kNextArrow{1614, 540, 1860, 780};
  static constexpr Rect kBand{0, 220, 1900, 630};
  static constexpr Rect kDetailBox{0, 812, 1920, 1080};

  int index = 0;         // the current entry
  double offset = 0;     // eases toward `index`; the column scrolls with it
  double arrow_phase = 0;  // 0 to 1, the phase of the arrows' bobbing

  void tapMenu(int entry);
  void moverMenuArriba();
  void moverMenuAbajo();
  bool verifyMouseTap(double x1, double y1, double x2, double y2) const;

  // An entry's label and detail in the current language.
  static std::string entryLabel(int entry);
  static std::string entryDetail(int entry);

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void drawEntries() const;
  void drawArrows() const;
};

}  // namespace front
