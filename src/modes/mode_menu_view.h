#pragma once
// What the three mode sub-menus share: a vertical carousel of entries with the current entry's
// description, a back button, two arrows and the profile card. Each menu decides its own order
// of input and what its entries do.
#include <string>
#include <vector>

#include "platform/instance.h"

namespace modes {

struct ModeMenuEntry {
  const char* label;   // the same in every language
  const char* detail;  // "" for none
};

class ModeMenuView : public platform::Instance {
  GAME_OBJECT(ModeMenuView, platform::Instance)

 public:
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kBack{0, 0, 102, 117};
  static constexpr Rect kPrevArrow{1614, 224, 1860, 450};
  static constexpr Rect kNextArrow{1614, 540, 1860, 780};
  static constexpr Rect kBand{0, 220, 1900, 630};  // the carousel: a press here accepts
  static constexpr Rect kDetailBox{0, 812, 1920, 1080};
  static constexpr double kEase = 0.2;
  static constexpr double kArrowSpeed = 1.0 / 30;  // bobbing phase per step
  static constexpr double kLabelSpacing = 25, kLabelScale = 2, kLabelScaleCurrent = 2.8;
  static constexpr double kIconScale = 2, kIconScaleCurrent = 3;
  static constexpr int kVisibleReach = 2;        // entries drawn on each side of the shown position
  static constexpr double kLabelRight = 1560;  // labels end here, short of the arrows

  std::vector<std::string> menu;          // labels
  std::vector<std::string> menu_details;  // descriptions
  int actual_index = 0;
  double menu_offset = 0;  // the shown position, easing toward the target
  double menu_offset_target = 0;
  double center_y = 430;  // y of the current entry
  double spacing = 250;
  double x_menu_offset = 210;  // x of the labels
  // One icon frame per entry beside its label; empty: the menu shows one fixed icon instead.
  std::vector<int> menu_index_sprite;
  double percent = 0;   // the arrows' bobbing phase, 0 to 1
  double position = 0;  // the curve's value at that phase

  // Previous / next entry, wrapping at the ends, with the move sound.
  void moverArriba();
  void moverAbajo();
  int entryCount() const { return static_cast<int>(menu.size()); }

  // The screen's own copy of the shared pointer test: strictly inside.
  bool verifyMouseTap(double x1, double y1, double x2, double y2) const;
  bool verifyMouseTap(const Rect& r) const { return verifyMouseTap(r.left, r.top, r.right, r.bottom); }
  // The letter spacing a label is drawn with at `scale`: 25, or less for a label that would
  // run past kLabelRight.
  double labelSpacing(const std::string& label, double scale) const;

  void onDraw() override {}
  void onDrawGui() override;

 protected:
  // Fills the labels and descriptions and starts on `index` with nothing gliding.
  void setEntries(const ModeMenuEntry* entries, int count, int index);
  void easeCarousel();
  void advanceArrows();
  // Back to the main menu with the close sound; the screen takes no more input.
  void goBack();
  // Set once the screen has chosen a room, so that a key and a press in one step act once.
  bool leaving = false;

  virtual std::string title() const = 0;
  // The challenge menu's one icon frame, when menu_index_sprite is empty.
  virtual int fixedIconFrame() const { return 0; }

 private:
  void drawEntries() const;
  void drawArrows() const;
  void drawDetail() const;
};

}  // namespace modes
