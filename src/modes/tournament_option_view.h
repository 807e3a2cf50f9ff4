#pragma once
// The martial tournament's option screen (room sala_tournament_option): a short intro of the
// tournament's emblem, a fade from black, then the difficulty and OK while "Estas listo?" is
// typed into the text box.
#include <array>
#include <string>

#include "platform/instance.h"

namespace modes {

class MartialTournamentOptionView : public platform::Instance {
  GAME_OBJECT(MartialTournamentOptionView, platform::Instance)

 public:
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kBack{0, 0, 102, 117};
  static constexpr Rect kDifficultyButton{1100, 450, 1600, 600};
  static constexpr Rect kOkButton{1460, 860, 1860, 1000};
  static constexpr double kFadeStep = 0.05;  // alpha a step, for the intro images and the veil
  static constexpr double kIntroScale = 7;
  static constexpr const char* kMessage = "Estas listo?";

  std::array<std::string, 3> difficulties;
  int difficulty_index = 0;  // always opens on easy
  int intro_timer = 0;       // steps since the screen opened, up to the intro's end
  double intro_alpha_back = 0;   // frame 1 of the emblem, in after one second
  double intro_alpha_front = 0;  // frame 0, in after two
  double black_alpha = 1;
  int message_index = 0;  // characters of the message shown
  int message_timer = 0;

  // Steps of the intro: one, two and four seconds.
  static int introBackStart();
  static int introFrontStart();
  static int introEnd();
  bool introRunning() const { return intro_timer < introEnd(); }
  // The controls answer once the intro and the fade are over.
  bool ready() const { return !introRunning() && black_alpha <= 0; }

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void stepIntro();
  void stepTyping();
  void stepInput();
  void confirm();
  void drawScreen() const;
};

}  // namespace modes
