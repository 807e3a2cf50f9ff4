#pragma once
// The profile page (room sala_profile): the profile's avatar, name and counters; the avatar can
// be changed in a grid of the unlocked portraits, and going back saves.
#include "platform/instance.h"

namespace front {

class ProfileView : public platform::Instance {
  GAME_OBJECT(ProfileView, platform::Instance)

 public:
  static constexpr int kColumns = 5, kPerPage = 20;
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kBack{0, 0, 102, 117};
  static constexpr Rect kAvatarArea{-2, 129, 298, 429};
  static constexpr Rect kPrevPage{540, 480, 640, 600};
  static constexpr Rect kNextPage{1430, 480, 1530, 600};
  static constexpr double kPortraitScale = 3, kAvatarScale = 5;

  int avatar = 0;  // the chosen frame
  bool show_avatar_grid = false;
  int avatar_page = 0;
  bool input_active = true;  // false once the player has gone back

  // The portrait rectangle of item i (0 to 19) of the grid page.
  static Rect portrait(int i);
  int avatarCount() const;
  bool hasPreviousPage() const { return avatar_page > 0; }
  bool hasNextPage() const { return (avatar_page + 1) * kPerPage < avatarCount(); }

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void stepGrid();
  void goBack();
  void drawGrid() const;
  void drawDetails() const;
};

}  // namespace front
