#pragma once
// The first room's screen: makes sure a text table is loaded. With a language stored in
// "config.ini" it goes on to the title screen at once; otherwise the player picks one with the
// pointer and Ok stores and loads it. No keys, no music, fixed labels (no table exists yet).
#include <array>
#include <string>

#include "platform/instance.h"

namespace front {

class LanguageSelectorView : public platform::Instance {
  GAME_OBJECT(LanguageSelectorView, platform::Instance)

 public:
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr std::array<const char*, 3> kCodes{"PRT", "ESP", "ENG"};
  static constexpr std::array<const char*, 3> kLabels{"Portugues", "Espanol", "English"};
  static constexpr std::array<Rect, 3> kBars{{{530, 160, 1440, 305}, {530, 350, 1440, 500}, {530, 530, 1440, 700}}};
  static constexpr Rect kOk{1440, 840, 1860, 1016};

  int selected = 1;      // "ESP"
  bool leaving = false;  // going on to the title screen: nothing more to answer
  bool skipped = false;  // a stored language was found: nothing to show either

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;
};

}  // namespace front
