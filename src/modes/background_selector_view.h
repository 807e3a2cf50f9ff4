#pragma once
// The stage selection (room sala_background_selector), the last screen before a duel: a
// carousel of the listed stages, the intro switch and the battle music; accepting writes the
// three choices and enters the battle.
#include <string>
#include <vector>

#include "platform/instance.h"
#include "shell/profile.h"

namespace modes {

class BackgroundSelectorView : public platform::Instance {
  GAME_OBJECT(BackgroundSelectorView, platform::Instance)

 public:
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kBack{0, 0, 102, 117};
  static constexpr Rect kPrevStage{0, 266, 400, 740};
  static constexpr Rect kNextStage{1300, 266, 1920, 740};
  static constexpr Rect kOk{1430, 760, 1880, 880};
  static constexpr Rect kIntro{40, 910, 560, 1040};
  static constexpr Rect kPrevMusic{620, 910, 720, 1040};
  static constexpr Rect kNextMusic{1200, 910, 1300, 1040};
  static constexpr int kRecentFightersLimit = shell::kRecentFightersLimit;

  struct Scenary {
    int id;
    std::string name;  // in the language current when the screen started
  };
  struct MusicChoice {
    std::string name;   // shown in the music box
    std::string asset;  // empty for "Auto"
    int sound;          // a sound index, or shell::kAutomaticMusic
  };

  std::vector<Scenary> scenary_list;
  int actual_index = 0;
  double stage_name_center_x = 960;
  double stage_name_letter_spacing = 10;
  double stage_name_scale = 7;
  double stage_name_x = 960;  // left edge of the shown stage's name
  std::vector<MusicChoice> music_list;
  int music_index = 0;
  bool intro_enabled_local = true;

  const Scenary& current() const { return scenary_list[actual_index]; }
  void updateStageNameX();
  void leftIndex();
  void rightIndex();
  bool getCurrentLocked() const;
  void acept();

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  // True when a zone took the press, which ends the frame's input.
  bool stepPointer();
  void stepKeys();
  void previousMusic();
  void nextMusic();
  void goBack();
  void drawPreview() const;
  void drawLockedStage() const;
  void drawUnlockedStage() const;
  void drawBottomBand() const;
};

}  // namespace modes
