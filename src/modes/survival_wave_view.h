#pragma once
// The survival wave screen over the challenge list: before the first wave, between waves, and at
// the end of a run. Its one button fights the next wave or, once the run is over, leaves.
#include <string>

#include "platform/instance.h"

namespace modes {

class SurvivalWaveView : public platform::Instance {
  GAME_OBJECT(SurvivalWaveView, platform::Instance)

 public:
  enum class State { PreBattle, BetweenWaves, Victory, Defeat };
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr double kCardWidth = 170, kCardHeight = 220, kCardGap = 28, kCardsTop = 400;
  static constexpr double kButtonHalfWidth = 260, kButtonTopFromBottom = 175, kButtonBottomFromBottom = 65;

  State state = State::PreBattle;
  bool active = true;

  // The state of the run in `survival_data`.
  static State stateOfRun();
  Rect buttonRect() const;
  std::string title() const;
  std::string message() const;
  std::string buttonLabel() const;
  // The text under member i's card: "PLENA", "KO" or its carried hit points.
  static std::string memberText(int i);
  // Member i's bar share, 0 to 1; 1 while nothing is carried.
  static double memberShare(int i);

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void payCompletion();
  void drawMember(int i, double left) const;
};

}  // namespace modes
