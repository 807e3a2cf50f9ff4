#pragma once
// The options (room sala_options): the language, the volume of every sound and the battle
// camera's border. The language and the border wait for OK, which stores the language in
// "config.ini" and saves the border with the game; the volume applies at once and is not kept.
#include <string>
#include <vector>

#include "platform/instance.h"

namespace collection {

class OptionsView : public platform::Instance {
  GAME_OBJECT(OptionsView, platform::Instance)

 public:
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kBack{0, 0, 102, 117};
  static constexpr Rect kLanguageLeft{1213, 228, 1384, 387}, kLanguageRight{1700, 228, 1877, 387};
  static constexpr Rect kMusicLeft{1213, 428, 1384, 587}, kMusicRight{1700, 428, 1877, 587};
  static constexpr Rect kCameraLeft{1213, 628, 1384, 787}, kCameraRight{1700, 628, 1877, 787};
  static constexpr Rect kOk{1460, 860, 1860, 1000};
  static constexpr int kVolumeStep = 10;
  static constexpr double kBorderStep = 5, kBorderMin = 20, kBorderMax = 200;

  std::vector<std::string> language_list{"ESP", "PRT", "ENG"};
  int actual_language_index = 0;
  int music_volume = 100;  // 0 to 100
  double camera_border = 60;
  std::string title_text, language_text, music_text, camera_text;

  // Reads the four labels from the text table now loaded.
  void reloadText();

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void close();
  void confirm();
  void setVolume(int volume);
};

}  // namespace collection
