#pragma once
// Profile creation (room sala_create_profile), after a new game chosen with the pointer: the
// player types a name, picks an unlocked avatar and presses CREATE, which makes the profile,
// saves the game and goes on to the main menu.
#include <string>

#include "platform/instance.h"

namespace front {

class CreateProfileView : public platform::Instance {
  GAME_OBJECT(CreateProfileView, platform::Instance)

 public:
  static constexpr int kTitleKey = 35, kCreateKey = 36;
  static constexpr int kColumns = 5, kRows = 3, kPerPage = kColumns * kRows;
  static constexpr int kMinNameLength = 2;
  static constexpr int kHideKeyboardKey = 10;  // held: the on-screen keyboard stays hidden
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kNameBox{360, 284, 1560, 364};   // drawn, and where a press keeps editing
  static constexpr Rect kNameArea{360, 280, 1560, 353};  // a press here starts editing
  static constexpr Rect kPreview{963, 490, 1160, 760};
  static constexpr Rect kCreateButton{1460, 860, 1860, 1000};
  static constexpr Rect kPrevPage{0, 460, 120, 620};
  static constexpr Rect kNextPage{1800, 460, 1920, 620};
  static constexpr double kNameAdvance = 72;  // pixels a character in the name box

  std::string user_name = "user";
  int avatar_index = 0;
  bool editing_name = false;
  int max_name_length = 12;
  bool show_avatar_grid = false;
  int avatar_page = 0;  // kept when the grid closes and opens again
  bool show_confirmation_button = true;
  // Cleared by CREATE: from then on the screen only waits for the saving window to leave, so
  // nothing typed or picked after the profile was made is silently lost.
  bool input_active = true;

  // Slot i (0 to 14, i = 5 × row + column) of the grid page.
  static Rect slot(int i);
  int avatarCount() const;
  int pageCount() const;

  void onStep() override;
  void onDestroy() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void stepEditing();
  void stepGrid();
  void endEditing();
  void create();
  void drawGrid() const;
};

}  // namespace front
